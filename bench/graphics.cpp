// The graphics paths the views run at every paint, each beside a plain memcpy of the bytes it
// writes (a memset for the fill): the fast blit and the blend of a 32 x 32 tile, the clear of a
// 1920 x 1080 back buffer and the blit of a 400 x 300 rectangle of the back buffer to a window
// through its clipper (converted straight into the window's pixels in Qt's backing store, and
// flushed).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "DisplayScene.h"
#include "MemcpyBaseline.h"
#include "SceneMain.h"
#include "Tool/graphics/cClipper.h"
#include "Tool/graphics/cDisplay.h"

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr int kTile = 32;
constexpr int kViewWidth = 400;
constexpr int kViewHeight = 300;

// g_Display brought up the way the main window does it, with one view window and its clipper.
struct Scene {
    DisplayScene display{kScreenWidth, kScreenHeight, kViewWidth, kViewHeight};
    HWND view = display.View();
    cClipper clipper;
    cPicture tile;

    Scene() {
        clipper.Create(view);
        tile.CreateOffscreen(kTile, kTile, DDSCAPS_SYSTEMMEMORY);
        tile.ColorFill(nullptr, 0x7BEF);
    }
    ~Scene() {
        tile.Release();
        clipper.Release();
    }
};

// Made in main(), after the layer's application object and before the benchmarks run.
Scene* s_scene = nullptr;

Scene& TheScene() { return *s_scene; }

void BM_Memcpy(benchmark::State& state) { MemcpyBaseline(state, static_cast<size_t>(state.range(0))); }
BENCHMARK(BM_Memcpy)->Arg(kTile * kTile * 2)->Arg(kScreenWidth * kScreenHeight * 2)->Arg(kViewWidth * kViewHeight * 4);

// The tile's bytes as the blit must move them: 32 rows of 64 bytes into rows one back-buffer
// pitch apart.
void BM_MemcpyTileRows(benchmark::State& state) {
    constexpr size_t kRowBytes = kTile * 2;
    constexpr size_t kPitch = kScreenWidth * 2;
    std::vector<char> from(kRowBytes * kTile, 1);
    std::vector<char> to(kPitch * kTile, 0);
    for (auto _ : state) {
        for (size_t row = 0; row < kTile; ++row) std::memcpy(&to[row * kPitch], &from[row * kRowBytes], kRowBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kRowBytes * kTile));
}
BENCHMARK(BM_MemcpyTileRows);

void BM_BltFastTile(benchmark::State& state) {
    Scene& scene = TheScene();
    cPicture& back = g_Display.GetBackBuffer();
    for (auto _ : state) {
        if (!back.BltFast(100, 100, scene.tile, nullptr, DDBLTFAST_WAIT)) state.SkipWithError("BltFast failed");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTile * kTile * 2));
}
BENCHMARK(BM_BltFastTile);

void BM_BlendTile(benchmark::State& state) {
    Scene& scene = TheScene();
    cPicture& back = g_Display.GetBackBuffer();
    const int mode = static_cast<int>(state.range(0));
    for (auto _ : state) {
        if (!back.BlendBlt(100, 100, scene.tile, nullptr, mode)) state.SkipWithError("BlendBlt failed");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTile * kTile * 2));
}
BENCHMARK(BM_BlendTile)->Arg(4)->Arg(14);

void BM_ColorFillBackBuffer(benchmark::State& state) {
    TheScene();
    cPicture& back = g_Display.GetBackBuffer();
    for (auto _ : state) {
        if (!back.ColorFill(nullptr, 0)) state.SkipWithError("ColorFill failed");
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kScreenWidth * kScreenHeight * 2));
}
BENCHMARK(BM_ColorFillBackBuffer);

void BM_MemsetBackBuffer(benchmark::State& state) { MemsetBaseline(state, kScreenWidth * kScreenHeight * 2); }
BENCHMARK(BM_MemsetBackBuffer);

// The view's paint: bind its clipper, blit its screen rectangle of the back buffer, unbind.
void BM_ScreenBlitThroughClipper(benchmark::State& state) {
    Scene& scene = TheScene();
    cPicture& primary = g_Display.GetPrimary();
    cPicture& back = g_Display.GetBackBuffer();
    RECT client = {0, 0, kViewWidth, kViewHeight};
    GetClientRect(scene.view, &client);
    POINT origin = {0, 0};
    ClientToScreen(scene.view, &origin);
    cRect screen;
    screen.Set(origin.x, origin.y, origin.x + client.right, origin.y + client.bottom);
    const int64_t bytes = static_cast<int64_t>(screen.Width()) * screen.Height() * 4;
    state.counters["pixels"] = static_cast<double>(screen.Width()) * screen.Height();
    for (auto _ : state) {
        primary.SetClipper(&scene.clipper);
        if (!primary.Blt(&screen, back, &screen, DDBLT_WAIT, nullptr)) state.SkipWithError("Blt failed");
        primary.SetClipper(nullptr);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_ScreenBlitThroughClipper);

}  // namespace

int main(int argc, char** argv) { return RunWithScene(argc, argv, s_scene); }
