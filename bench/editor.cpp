// The editor's two heaviest paints, run in the real editor on a 1024 x 1024 map of the samples'
// tiles:
// - the map view at 1920 x 1080: the fill, the visible tiles and a 3 x 3 preview in the
//   16-bit back buffer, then the screen blit straight into the view's pixels in Qt's backing
//   store and its flush; beside a plain memcpy of the bytes that paint writes;
// - the thumbnail at 1000 x 1000: the fill, one 2 x 2 patch per cell, the screen blit; beside
//   the least that paint has to do, looking up each pixel's cell and writing the pixel as the
//   window shows it, once.
// And the map view's zoom on the same scene:
// - the full repaint at each level, 400 % (0) to 6.25 % (6), beside a memcpy of the view's
//   pixels as the window system holds them (32 bits each), which the goal allows twice;
// - a zoom step, a Ctrl+wheel notch at the view's middle through Qt's input dispatch to the
//   repainted view, stepping down through the levels and up again;
// - making one level's scaled tiles from the samples' 128 tiles, beside a memcpy of the tiles'
//   own pixels, and the memory of all levels beside those pixels (as manual times of one
//   nanosecond a byte, so that the table shows their ratio).
#include <benchmark/benchmark.h>

#include <platform_testing.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "EditorMain.h"
#include "MemcpyBaseline.h"
#include "Tool/map/cTileMap.h"
#include "Tool/tiles/cScaledTiles.h"
#include "app/cBrelApp.h"
#include "support/TestFiles.h"

namespace {

constexpr int kMapSide = 1024;
constexpr int kMapViewWidth = 1920;
constexpr int kMapViewHeight = 1080;
constexpr int kThumbSide = 1000;
constexpr int kPalettePitch = 33;
constexpr int kBackBufferPixel = 2;
constexpr int kBackingPixel = 4;

cBrelAppWindow& MainWindow() { return *g_App.GetMainWindow(); }

// Gives a child window the client size asked for, keeping its place.
void SetClientSize(HWND window, int width, int height) {
    RECT outer, client;
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    POINT place = {outer.left, outer.top};
    ScreenToClient(GetParent(window), &place);
    MoveWindow(window, place.x, place.y, width + (outer.right - outer.left) - client.right,
               height + (outer.bottom - outer.top) - client.bottom, TRUE);
}

// The samples' tiles, a 1024 x 1024 map naming all of them in turn, a 3 x 3 block selected in
// the palette and the cursor in the middle of the map view.
bool PrepareEditor() {
    cBrelMapWindow& mapView = *MainWindow().GetMapWindow();
    if (!MainWindow().GetTileWindow()->LoadTileSet("sample.td")) return false;
    cTileMap& map = mapView.GetTileMap();
    if (!map.Resize(kMapSide, kMapSide)) return false;
    const int count = map.GetTileSet().GetCount();
    for (int row = 0; row < kMapSide; ++row)
        for (int column = 0; column < kMapSide; ++column) map.SetTile(row, column, (row * 7 + column) % count);
    SetClientSize(mapView.GetHandle(), kMapViewWidth, kMapViewHeight);
    SetClientSize(MainWindow().GetThumbWindow()->GetHandle(), kThumbSide, kThumbSide);
    HWND palette = MainWindow().GetTileWindow()->GetHandle();
    SendMessageA(palette, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageA(palette, WM_LBUTTONUP, 0, MAKELPARAM(2 * kPalettePitch + 5, 2 * kPalettePitch + 5));
    SendMessageA(mapView.GetHandle(), WM_MOUSEMOVE, 0, MAKELPARAM(kMapViewWidth / 2, kMapViewHeight / 2));
    return true;
}

int64_t ClientPixels(cWindow& view) {
    cRect client;
    view.GetClientRect(client);
    return static_cast<int64_t>(client.Width()) * client.Height();
}

// Fill and composition in the back buffer, then the conversion into the backing image.
int64_t MapPaintBytes() {
    const int64_t pixels = ClientPixels(*MainWindow().GetMapWindow());
    return pixels * kBackBufferPixel * 2 + 9 * 32 * 32 * kBackBufferPixel + pixels * kBackingPixel;
}


void Paint(benchmark::State& state, cWindow& view, int64_t bytes) {
    state.counters["pixels"] = static_cast<double>(ClientPixels(view));
    for (auto _ : state) {
        view.WndProc(WM_PAINT, 0, 0);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_MapViewPaint(benchmark::State& state) { Paint(state, *MainWindow().GetMapWindow(), MapPaintBytes()); }
void BM_MapViewPaintMemcpy(benchmark::State& state) { MemcpyBaseline(state, static_cast<size_t>(MapPaintBytes())); }
void BM_ThumbnailPaint(benchmark::State& state) {
    cWindow& thumb = *MainWindow().GetThumbWindow();
    Paint(state, thumb, ClientPixels(thumb) * kBackingPixel);
}

// Each pixel of the thumbnail's client area from its cell's tile index, through a table of one
// 32-bit pixel a tile, written once into a picture of the client's size.
void BM_ThumbnailLookup(benchmark::State& state) {
    cWindow& thumb = *MainWindow().GetThumbWindow();
    cRect client;
    thumb.GetClientRect(client);
    cTileMap& map = MainWindow().GetMapWindow()->GetTileMap();
    std::vector<std::uint32_t> tilePixels(65536);
    for (std::size_t index = 0; index < tilePixels.size(); ++index) tilePixels[index] = 0xFF000000u | index * 0x010203u;
    const int width = client.Width(), height = client.Height();
    std::vector<std::uint32_t> shown(static_cast<std::size_t>(width) * height);
    for (auto _ : state) {
        for (int y = 0; y < height; ++y) {
            const cMapCell* cells = map.CellAt(y, 0);
            std::uint32_t* out = &shown[static_cast<std::size_t>(y) * width];
            for (int x = 0; x < width; ++x) out[x] = tilePixels[cells[x].tileIndex];
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(shown.size()) * kBackingPixel);
}

// The view's pixels once, 32 bits each.
void BM_MapViewPixelsMemcpy(benchmark::State& state) {
    MemcpyBaseline(state, static_cast<size_t>(ClientPixels(*MainWindow().GetMapWindow()) * kBackingPixel));
}

// The view at the level, its scaled tiles made by a first paint; back at 100 % afterwards.
void BM_ZoomedMapViewPaint(benchmark::State& state) {
    cBrelMapWindow& view = *MainWindow().GetMapWindow();
    view.Zoom(static_cast<int>(state.range(0)));
    view.WndProc(WM_PAINT, 0, 0);
    Paint(state, view, ClientPixels(view) * kBackingPixel);
    view.Zoom(cMapZoom::ActualLevel);
}

void BM_ZoomStep(benchmark::State& state) {
    cBrelMapWindow& view = *MainWindow().GetMapWindow();
    HWND window = view.GetHandle();
    testing_window::PumpMessages();
    int direction = -1;  // towards the user: out
    for (auto _ : state) {
        const int level = view.GetZoom().GetLevel();
        if (level == cMapZoom::SmallestLevel) direction = 1;
        if (level == cMapZoom::LargestLevel) direction = -1;
        testing_window::TurnWheel(window, kMapViewWidth / 2, kMapViewHeight / 2, direction * WHEEL_DELTA,
                                  testing_window::WheelAxis::Vertical, MK_CONTROL);
        testing_window::PumpMessages();
    }
    view.Zoom(cMapZoom::ActualLevel);
    testing_window::PumpMessages();
}

cTileSet& Tiles() { return MainWindow().GetMapWindow()->GetTileMap().GetTileSet(); }

int64_t TileSetBytes() {
    return static_cast<int64_t>(Tiles().GetCount()) * Tiles().GetTileWidth() * Tiles().GetTileHeight() *
           kBackBufferPixel;
}

// A fresh cache each time: the tiles' own pixels gathered, then the level made from them.
void BM_MakeScaledLevel(benchmark::State& state) {
    for (auto _ : state) {
        cScaledTiles tiles;
        benchmark::DoNotOptimize(tiles.Prepare(Tiles(), static_cast<int>(state.range(0))));
    }
}

void BM_TileSetMemcpy(benchmark::State& state) { MemcpyBaseline(state, static_cast<size_t>(TileSetBytes())); }

void BM_ScaledTilesMemory(benchmark::State& state) {
    cScaledTiles tiles;
    for (int side = cTileSet::TileSize / 2; side >= 2; side /= 2) tiles.Prepare(Tiles(), side);
    for (auto _ : state) state.SetIterationTime(static_cast<double>(tiles.GetBytes()) * 1e-9);
    state.counters["bytes"] = static_cast<double>(tiles.GetBytes());
}

void BM_TileSetMemory(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(static_cast<double>(TileSetBytes()) * 1e-9);
    state.counters["bytes"] = static_cast<double>(TileSetBytes());
}

// A screen large enough for both views, for the offscreen platform.
std::string ScreenConfig() {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "zarn-bench-screen.json";
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (!out) return {};
    std::fputs(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 2560, "height": 1440, "logicalDpi": 96}]})",
               out);
    std::fclose(out);
    return "offscreen:configfile=" + file.string();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string platform = ScreenConfig();
    if (!platform.empty()) setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    testing_window::TestApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::filesystem::current_path(test_support::SamplesFolder());
    BENCHMARK(BM_MapViewPaint)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_MapViewPaintMemcpy)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_ThumbnailPaint)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_ThumbnailLookup)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_MapViewPixelsMemcpy)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_ZoomedMapViewPaint)->DenseRange(cMapZoom::LargestLevel, cMapZoom::SmallestLevel)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_MakeScaledLevel)->RangeMultiplier(2)->Range(2, 16)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_TileSetMemcpy)->Unit(benchmark::kMicrosecond);
    BENCHMARK(BM_ScaledTilesMemory)->UseManualTime()->Iterations(1);
    BENCHMARK(BM_TileSetMemory)->UseManualTime()->Iterations(1);
    const int status = RunBenchmarksInEditor(PrepareEditor);
    benchmark::Shutdown();
    return status;
}
