// The recovery copy of a 1024 x 1024 map: the part the editor waits for (the cells copied and
// handed to the writer), beside copying the cells alone and against the goal of one frame, and
// the whole write through the safe save to the disk, on the writer's thread.
#include "Tool/map/cTileMap.h"
#include "app/RecoveryFile.h"
#include "support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int Side = 1024;

struct Scene {
    Scene() {
        setenv("XDG_STATE_HOME", test_support::TempPath("state").c_str(), 1);
        map.CreateMap(Side, Side);
        for (int row = 0; row < Side; ++row)
            for (int column = 0; column < Side; ++column) map.SetTile(row, column, (row / 8 + column / 50) % 30);
    }
    cTileMap map;
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

void BM_RecoveryWriteEditorPart(benchmark::State& state) {
    cRecoveryFile recovery;
    for (auto _ : state) {
        recovery.Write(TheScene().map, "/maps/a.map", "/tiles/a.td");
        state.PauseTiming();
        recovery.Wait();
        state.ResumeTiming();
    }
}

void BM_CopyMapCells(benchmark::State& state) {
    cMapGrid copy;
    for (auto _ : state) {
        copy.Create(Side, Side);
        copy.CopyCells(TheScene().map);
        benchmark::DoNotOptimize(copy.CellAt(0, 0));
    }
}

void BM_RecoveryWriteToDisk(benchmark::State& state) {
    cRecoveryFile recovery;
    for (auto _ : state) {
        recovery.Write(TheScene().map, "/maps/a.map", "/tiles/a.td");
        recovery.Wait();
    }
}

BENCHMARK(BM_RecoveryWriteEditorPart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyMapCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecoveryWriteToDisk)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
