// Undo memory and time over 10 000 strokes on a 1024 x 1024 map. Each stroke is a drag that
// stamps a 3 x 3 block at eight cells along a row, as a user's short drag does. The history
// is measured beside a yardstick that keeps the same changed cells in the least room they
// can take (a bare list of position and old value per stroke), in one run, with the
// repetitions interleaved. Memory is the heap the strokes leave held (mallinfo2).
// Then 50 loads of a 1024 x 1024 map of long runs, the history's packed grids beside keeping
// each replaced grid as it was (the history before it packed them): memory held and time a
// load step, and the time to undo and redo one load.
#include "Tool/map/cTileMap.h"
#include "edit/cMapHistory.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr int Side = 1024;
constexpr int Strokes = 10000;
constexpr int StampsPerStroke = 8;
constexpr double MiB = 1024.0 * 1024.0;

// Blocks in use, those the allocator maps on their own (every large one) included.
std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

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

constexpr int Loads = 50;

// A drawn map: runs of 40 to 200 cells of a few tiles along each row, different for each load.
void FillRuns(cTileMap& map, int load) {
    for (int row = 0; row < Side; ++row) {
        const int run = 40 + (row * 31 + load * 17) % 160;
        cMapCell* cells = map.CellAt(row, 0);
        for (int column = 0; column < Side; ++column)
            cells[column].tileIndex = static_cast<std::uint16_t>((load * 7 + row / 8 + column / run) % 30);
    }
}

void ReportLoads(benchmark::State& state, std::size_t heldBytes) {
    state.counters["held_MiB"] = static_cast<double>(heldBytes) / MiB;
    state.counters["s_per_step"] =
        benchmark::Counter(Loads, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Runs the 50 loads, `record` taking each replaced grid; only `record` is timed.
template <class Record>
std::size_t HeldAfterLoads(benchmark::State& state, cTileMap& map, Record record) {
    const std::size_t before = HeapInUse();
    for (int load = 0; load < Loads; ++load) {
        cTileMap loaded;
        loaded.CreateMap(Side, Side);
        FillRuns(loaded, load);
        map.SwapCells(loaded);
        state.ResumeTiming();
        record(loaded);
        state.PauseTiming();
    }
    return HeapInUse() - before;
}

void BM_LoadSteps(benchmark::State& state) {
    std::size_t held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cTileMap map;
        map.CreateMap(Side, Side);
        {
            cMapHistory history(map);
            held = HeldAfterLoads(state, map, [&](cMapGrid& replaced) { history.RecordLoad(replaced, "/maps/a.map"); });
        }
        state.ResumeTiming();
    }
    ReportLoads(state, held);
}

// The yardstick: each replaced grid kept whole, as the history did before.
void BM_LoadStepsUnpacked(benchmark::State& state) {
    std::size_t held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cTileMap map;
        map.CreateMap(Side, Side);
        {
            std::vector<std::unique_ptr<cMapGrid>> steps;
            held = HeldAfterLoads(state, map, [&](cMapGrid& replaced) {
                steps.push_back(std::make_unique<cMapGrid>());
                steps.back()->SwapCells(replaced);
            });
        }
        state.ResumeTiming();
    }
    ReportLoads(state, held);
}

// Undoing one load and redoing it: two exchanges of a packed grid with the map's.
void BM_UndoRedoLoad(benchmark::State& state) {
    cTileMap map;
    map.CreateMap(Side, Side);
    cMapHistory history(map);
    cTileMap loaded;
    loaded.CreateMap(Side, Side);
    FillRuns(loaded, 1);
    map.SwapCells(loaded);
    history.RecordLoad(loaded, "/maps/a.map");
    for (auto _ : state) {
        history.Undo();
        history.Redo();
        benchmark::DoNotOptimize(map.CellAt(1, 1)->tileIndex);
    }
}

double Min(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

BENCHMARK(BM_History)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ComputeStatistics("min", Min);
BENCHMARK(BM_BareChangeLists)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ComputeStatistics("min", Min);
BENCHMARK(BM_UndoRedoAll)->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics("min", Min);
BENCHMARK(BM_LoadSteps)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ComputeStatistics("min", Min);
BENCHMARK(BM_LoadStepsUnpacked)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ComputeStatistics("min", Min);
BENCHMARK(BM_UndoRedoLoad)->Unit(benchmark::kMillisecond)->Repetitions(5)->ComputeStatistics("min", Min);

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
