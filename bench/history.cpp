// Undo memory and time over 10 000 strokes on a 1024 x 1024 map. Each stroke is a drag that
// stamps a 3 x 3 block at eight cells along a row, as a user's short drag does. The history
// is measured beside a yardstick that keeps the same changed cells in the least room they
// can take (a bare list of position and old value per stroke), in one run, with the
// repetitions interleaved. Memory is the heap the strokes leave held (mallinfo2).
#include "Tool/map/cTileMap.h"
#include "edit/cMapHistory.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr int Side = 1024;
constexpr int Strokes = 10000;
constexpr int StampsPerStroke = 8;
constexpr double MiB = 1024.0 * 1024.0;

std::size_t HeapInUse() { return mallinfo2().uordblks; }

// Calls `write` (row, column, index) for every cell stroke `s` stamps, in stamping order.
template <class Write>
void StampStroke(int s, Write write) {
    const int row = 1 + static_cast<int>((s * 7919LL) % (Side - 2));
    const int column = 1 + static_cast<int>((s * 104729LL) % (Side - StampsPerStroke - 2));
    const int index = 1 + s % 127;
    for (int k = 0; k < StampsPerStroke; ++k)
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j) write(row + i, column + k + j, index);
}

void ReportHeld(benchmark::State& state, std::size_t heldBytes) {
    state.counters["held_MiB"] = static_cast<double>(heldBytes) / MiB;
    state.counters["bytes_per_stroke"] = static_cast<double>(heldBytes) / Strokes;
}

void BM_History(benchmark::State& state) {
    std::size_t held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cTileMap map;
        map.CreateMap(Side, Side);
        const std::size_t before = HeapInUse();
        {
            cMapHistory history(map);
            state.ResumeTiming();
            for (int s = 0; s < Strokes; ++s) {
                StampStroke(s, [&](int row, int column, int index) {
                    history.NoteCell(row, column);
                    map.SetTile(row, column, index);
                });
                history.EndStroke();
            }
            state.PauseTiming();
            held = HeapInUse() - before;
        }
        state.ResumeTiming();
    }
    ReportHeld(state, held);
}

// The same strokes kept as bare lists of changed cells: the least a stroke's undo can hold.
void BM_BareChangeLists(benchmark::State& state) {
    std::size_t held = 0;
    std::size_t changed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cTileMap map;
        map.CreateMap(Side, Side);
        const std::size_t before = HeapInUse();
        {
            std::vector<std::vector<std::pair<std::uint32_t, cMapCell>>> steps;
            state.ResumeTiming();
            for (int s = 0; s < Strokes; ++s) {
                std::unordered_map<std::uint32_t, cMapCell> first;
                StampStroke(s, [&](int row, int column, int index) {
                    first.try_emplace(static_cast<std::uint32_t>(row * Side + column), *map.CellAt(row, column));
                    map.SetTile(row, column, index);
                });
                std::vector<std::pair<std::uint32_t, cMapCell>> step;
                for (const auto& [offset, cell] : first)
                    if (!(*map.CellAt(static_cast<int>(offset / Side), static_cast<int>(offset % Side)) == cell))
                        step.emplace_back(offset, cell);
                step.shrink_to_fit();
                steps.push_back(std::move(step));
            }
            state.PauseTiming();
            held = HeapInUse() - before;
            changed = 0;
            for (const auto& step : steps) changed += step.size();
        }
        state.ResumeTiming();
    }
    ReportHeld(state, held);
    state.counters["changed_cells"] = static_cast<double>(changed);
}

// Undoing all 10 000 strokes, then redoing them all.
void BM_UndoRedoAll(benchmark::State& state) {
    cTileMap map;
    map.CreateMap(Side, Side);
    cMapHistory history(map);
    for (int s = 0; s < Strokes; ++s) {
        StampStroke(s, [&](int row, int column, int index) {
            history.NoteCell(row, column);
            map.SetTile(row, column, index);
        });
        history.EndStroke();
    }
    for (auto _ : state) {
        while (history.Undo()) {
        }
        while (history.Redo()) {
        }
        benchmark::DoNotOptimize(map.CellAt(1, 1)->tileIndex);
    }
}

double Min(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

BENCHMARK(BM_History)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ComputeStatistics("min", Min);
BENCHMARK(BM_BareChangeLists)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ComputeStatistics("min", Min);
BENCHMARK(BM_UndoRedoAll)->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics("min", Min);

}  // namespace

// Repetitions of the benchmarks run interleaved unless the command line says otherwise.
int main(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
