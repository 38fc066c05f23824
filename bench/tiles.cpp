// The tile set's and the tile map's costly paths, each beside a plain memcpy of the bytes it
// writes: loading a descriptor whose one 1024 x 1024 bitmap gives 1024 tiles (the picture's
// 16-bit surface is written), and drawing a 1920 x 1080 area of a 1024 x 1024 map into the
// back buffer, as the map view does at every paint.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "DisplayScene.h"
#include "MemcpyBaseline.h"
#include "SceneMain.h"
#include "Tool/graphics/cDisplay.h"
#include "Tool/map/cTileMap.h"
#include "support/BmpBuilder.h"
#include "support/TestFiles.h"

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr int kSheetSide = 1024;
constexpr int kMapSide = 1024;

// A 24-bit bitmap of the given side whose 32 x 32 blocks differ in colour.
void WriteSheet(const std::string& path) {
    test_support::WriteBytes(path, test_support::Bmp24(kSheetSide, kSheetSide, [](int x, int y) {
                                 return static_cast<std::uint32_t>('P' << 16 | y / 32 * 8 << 8 | x / 32 * 8);
                             }));
}

// g_Display brought up the way the main window does it, a descriptor of one 1024 x 1024 sheet
// in a temporary folder, and a 1024 x 1024 map that names all its tiles.
struct Scene {
    DisplayScene display{kScreenWidth, kScreenHeight, 400, 300};
    std::filesystem::path folder;
    std::string descriptor;
    cTileMap map;

    Scene() {
        folder = std::filesystem::temp_directory_path() / ("zarn_tiles_bench_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        WriteSheet((folder / "sheet.bmp").string());
        descriptor = (folder / "sheet.td").string();
        std::ofstream(descriptor) << "PictureCount = 1\nPicture[0] = " << (folder / "sheet.bmp").string() << "\n";

        map.CreateMap(kMapSide, kMapSide);
        for (int row = 0; row < kMapSide; ++row) {
            for (int column = 0; column < kMapSide; ++column) map.SetTile(row, column, (row * 7 + column) % 1024);
        }
        map.LoadTileSet(descriptor.c_str());
    }

    ~Scene() {
        map.ReleaseTileSet();
        std::filesystem::remove_all(folder);
    }
};

// Made in main(), after the layer's application object and before the benchmarks run.
Scene* s_scene = nullptr;

Scene& TheScene() { return *s_scene; }

void BM_Memcpy(benchmark::State& state) { MemcpyBaseline(state, static_cast<size_t>(state.range(0))); }
BENCHMARK(BM_Memcpy)->Arg(kSheetSide * kSheetSide * 2)->Arg(kScreenWidth * kScreenHeight * 2);

void BM_LoadDescriptor1024Tiles(benchmark::State& state) {
    Scene& scene = TheScene();
    cTileSet tiles;
    for (auto _ : state) {
        if (!tiles.Load(scene.descriptor.c_str()) || tiles.GetCount() != 1024) state.SkipWithError("load failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSheetSide * kSheetSide * 2);
}
BENCHMARK(BM_LoadDescriptor1024Tiles)->Unit(benchmark::kMillisecond);

void BM_DrawScreenOfMap(benchmark::State& state) {
    Scene& scene = TheScene();
    if (scene.map.GetTileSet().GetCount() != 1024) state.SkipWithError("no tiles");
    cPicture& back = g_Display.GetBackBuffer();
    cRect source;
    source.Set(32 * 100, 32 * 200, 32 * 100 + kScreenWidth, 32 * 200 + kScreenHeight);
    for (auto _ : state) {
        scene.map.Draw(back, 0, 0, source, true);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kScreenWidth * kScreenHeight * 2);
}
BENCHMARK(BM_DrawScreenOfMap)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunWithScene(argc, argv, s_scene); }
