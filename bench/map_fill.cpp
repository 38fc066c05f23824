// Shift+click fills of a 1024 x 1024 map beside a yardstick that does the same writing
// without the search: every cell written once, row by row, and recorded as the fill records
// its changes. The fill must stay well under a frame (16 ms).
#include "edit/MapFill.h"
#include "Tool/map/cTileMap.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Side = 1024;

// Every fill turns the whole area from one tile to the other, so the next round finds the map
// as the last one left it, with the same area to fill.
int NextTile(const cTileMap& map) { return map.CellAt(0, 0)->tileIndex == 0 ? 1 : 0; }

void BM_WriteEveryCell(benchmark::State& state) {
    cTileMap map;
    map.CreateMap(Side, Side);
    for (auto _ : state) {
        const int tile = NextTile(map);
        std::vector<sCellChange> edits;
        edits.reserve(static_cast<std::size_t>(Side) * Side);
        for (int row = 0; row < Side; ++row) {
            for (int column = 0; column < Side; ++column) {
                const cMapCell before = *map.CellAt(row, column);
                map.SetTile(row, column, tile);
                edits.push_back({row, column, before, *map.CellAt(row, column)});
            }
        }
        benchmark::DoNotOptimize(edits.data());
    }
}

void BM_FillWholeMap(benchmark::State& state) {
    cTileMap map;
    map.CreateMap(Side, Side);
    for (auto _ : state) {
        const int tile = NextTile(map);
        benchmark::DoNotOptimize(FillArea(map, Side / 2, Side / 2, cTilePattern(0, 0, 1, 1, {tile})).data());
    }
}

// A 3 x 3 block over the whole map; the map is cleared again, untimed, before each round.
void BM_FillWholeMapWithBlock(benchmark::State& state) {
    cTileMap map;
    map.CreateMap(Side, Side);
    const cTilePattern block(0, 0, 3, 3, {2, 3, 4, 5, 6, 7, 8, 9, 10});
    for (auto _ : state) {
        state.PauseTiming();
        map.CreateMap(Side, Side);
        state.ResumeTiming();
        benchmark::DoNotOptimize(FillArea(map, Side / 2, Side / 2, block).data());
    }
}

// A snake: walls down every other column (or along every other row, with `alongRows`), each
// open at alternate ends, so the area is one path of half the map that turns 512 times.
void FillSnake(benchmark::State& state, bool alongRows) {
    cTileMap map;
    map.CreateMap(Side, Side);
    for (int wall = 1; wall < Side; wall += 2) {
        const int gap = (wall / 2) % 2 == 0 ? Side - 1 : 0;
        for (int along = 0; along < Side; ++along)
            if (along != gap) alongRows ? map.SetTile(wall, along, 9) : map.SetTile(along, wall, 9);
    }
    for (auto _ : state) {
        const int tile = NextTile(map);
        benchmark::DoNotOptimize(FillArea(map, 0, 0, cTilePattern(0, 0, 1, 1, {tile})).data());
    }
}

void BM_FillSnake(benchmark::State& state) { FillSnake(state, false); }
void BM_FillRowSnake(benchmark::State& state) { FillSnake(state, true); }

// A ragged area: seven cells in ten hold the start tile, scattered at random, so that the area
// is one large piece full of holes, bays and narrow necks. The map is laid again, untimed,
// before each round.
void BM_FillRagged(benchmark::State& state) {
    cTileMap scattered;
    scattered.CreateMap(Side, Side);
    std::mt19937 random(15);
    for (int row = 0; row < Side; ++row)
        for (int column = 0; column < Side; ++column)
            if (random() % 10 >= 7) scattered.SetTile(row, column, 9);
    scattered.SetTile(Side / 2, Side / 2, 0);
    cTileMap map;
    map.CreateMap(Side, Side);
    for (auto _ : state) {
        state.PauseTiming();
        map.CopyCells(scattered);
        state.ResumeTiming();
        benchmark::DoNotOptimize(FillArea(map, Side / 2, Side / 2, cTilePattern(0, 0, 1, 1, {1})).data());
    }
}

double Min(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

void Measure(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->Repetitions(15)->ComputeStatistics("min", Min);
}

BENCHMARK(BM_WriteEveryCell)->Apply(Measure);
BENCHMARK(BM_FillWholeMap)->Apply(Measure);
BENCHMARK(BM_FillWholeMapWithBlock)->Apply(Measure);
BENCHMARK(BM_FillSnake)->Apply(Measure);
BENCHMARK(BM_FillRowSnake)->Apply(Measure);
BENCHMARK(BM_FillRagged)->Apply(Measure);

}  // namespace

// The repetitions of all of them are interleaved in random order, so that a slow spell of the
// machine falls on each alike.
int main(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
