// The whole frame as the user sees it: the editor on a virtual X display of 1920 x 1080 with a
// window manager, a 256 x 256 map of the samples' tiles and a 3 x 3 block selected, and a
// drag-stamp gesture over the map view, maximised and at its first size (400 x 300). Each move
// goes through Qt's input dispatch, the editor's message loop, the stamp, the paint and the
// flush to the X server. The figure is the CPU time of the editor and of the X server per move
// (their CPU-time clocks), beside the floor for the view's pixels measured the same way: one
// 5-6-5 to 32-bit conversion and one copy of the 32-bit pixels.
#include <benchmark/benchmark.h>

#include <platform_testing.h>

#include <QGuiApplication>
#include <xcb/xcb.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "EditorMain.h"
#include "Tool/map/cTileMap.h"
#include "XSession.h"
#include "app/cBrelApp.h"
#include "support/TestFiles.h"

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr int kMapSide = 256;
constexpr int kMovesPerIteration = 8;
constexpr int kStep = 8;  // pixels per move: a new cell every four moves
constexpr int kPalettePitch = 33;

XSession* s_session = nullptr;

cBrelAppWindow& MainWindow() { return *g_App.GetMainWindow(); }
HWND MapView() { return MainWindow().GetMapWindow()->GetHandle(); }

double OwnCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double SessionCpuSeconds() { return OwnCpuSeconds() + ProcessCpuSeconds(s_session->ServerProcess()); }

// Waits until the X server has handled every request the editor sent (the flushed frames).
void RoundTrip() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return;
    xcb_connection_t* connection = x11->connection();
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Lets Qt and the editor handle everything pending, the window manager's answers included.
void Settle() {
    for (int i = 0; i < 20; ++i) {
        RoundTrip();
        testing_window::PumpMessages();
        usleep(5000);
    }
}

bool PrepareEditor() {
    cBrelMapWindow& mapView = *MainWindow().GetMapWindow();
    if (!MainWindow().GetTileWindow()->LoadTileSet("sample.td")) return false;
    cTileMap& map = mapView.GetTileMap();
    if (!map.Resize(kMapSide, kMapSide)) return false;
    mapView.UpdateScrollRanges();
    HWND palette = MainWindow().GetTileWindow()->GetHandle();
    SendMessageA(palette, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageA(palette, WM_LBUTTONUP, 0, MAKELPARAM(2 * kPalettePitch + 5, 2 * kPalettePitch + 5));
    Settle();
    return true;
}

// Range 1: the map view maximised in the main window; 0: at the size the editor gives it.
void ShapeMapView(bool maximised) {
    if (maximised)
        ShowWindow(MapView(), SW_SHOWMAXIMIZED);
    else
        MoveWindow(MapView(), 10, 60, 400, 300, TRUE);
    InvalidateRect(MapView(), nullptr, TRUE);
    Settle();
}

RECT MapClient() {
    RECT client{};
    GetClientRect(MapView(), &client);
    return client;
}

// A drag that sweeps the view row after row, back and forth, a cell row apart.
class Gesture {
public:
    explicit Gesture(const RECT& client) : m_Width(client.right), m_Height(client.bottom) {}
    POINT Next() {
        m_X += m_Direction * kStep;
        if (m_X < 16 || m_X > m_Width - 16) {
            m_Direction = -m_Direction;
            m_X += 2 * m_Direction * kStep;
            m_Y = m_Y + 32 > m_Height - 16 ? 16 : m_Y + 32;
        }
        return {m_X, m_Y};
    }

private:
    int m_Width, m_Height;
    int m_X = 16, m_Y = 16, m_Direction = 1;
};

void BM_DragStampFrame(benchmark::State& state) {
    ShapeMapView(state.range(0) != 0);
    const RECT client = MapClient();
    state.counters["pixels"] = static_cast<double>(client.right) * client.bottom;
    Gesture gesture(client);
    testing_window::MoveMouse(MapView(), 16, 16);
    testing_window::PressMouse(MapView(), 16, 16);
    testing_window::PumpMessages();
    for (auto _ : state) {
        RoundTrip();
        const double before = SessionCpuSeconds();
        for (int move = 0; move < kMovesPerIteration; ++move) {
            const POINT to = gesture.Next();
            testing_window::MoveMouse(MapView(), to.x, to.y, MK_LBUTTON);
            testing_window::PumpMessages();
        }
        RoundTrip();
        state.SetIterationTime((SessionCpuSeconds() - before) / kMovesPerIteration);
    }
    const POINT last = gesture.Next();
    testing_window::ReleaseMouse(MapView(), last.x, last.y);
    Settle();
}

// Channels widened by bit replication, as the layer converts them.
__attribute__((noinline)) void Convert565(const std::uint16_t* from, std::uint32_t* to, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t p = from[i];
        to[i] = 0xFF000000u | ((p & 0xF800) << 8) | ((p & 0xE000) << 3) | ((p & 0x07E0) << 5) | ((p & 0x0600) >> 1) |
                ((p & 0x001F) << 3) | ((p & 0x001C) >> 2);
    }
}

void BM_FrameFloor(benchmark::State& state) {
    ShapeMapView(state.range(0) != 0);
    const RECT client = MapClient();
    const std::size_t pixels = static_cast<std::size_t>(client.right) * client.bottom;
    state.counters["pixels"] = static_cast<double>(pixels);
    std::vector<std::uint16_t> back(pixels, 0x7BEF);
    std::vector<std::uint32_t> converted(pixels), shown(pixels);
    for (auto _ : state) {
        const double before = OwnCpuSeconds();
        for (int move = 0; move < kMovesPerIteration; ++move) {
            Convert565(back.data(), converted.data(), pixels);
            std::memcpy(shown.data(), converted.data(), pixels * 4);
            benchmark::ClobberMemory();
        }
        state.SetIterationTime((OwnCpuSeconds() - before) / kMovesPerIteration);
    }
}

double Smallest(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

// An iteration takes many times the CPU it reports (the moves wait for the X server), so a short
// minimum time keeps the run short.
void Register() {
    for (auto* bench : {benchmark::RegisterBenchmark("BM_DragStampFrame", BM_DragStampFrame),
                        benchmark::RegisterBenchmark("BM_FrameFloor", BM_FrameFloor)})
        bench->ArgName("maximised")->Arg(0)->Arg(1)->UseManualTime()->MinTime(0.02)->Unit(benchmark::kMicrosecond)
            ->ComputeStatistics("min", Smallest);
}

}  // namespace

int main(int argc, char** argv) {
    XSession session(kScreenWidth, kScreenHeight, 24);
    if (!session.Started()) return 1;
    s_session = &session;
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    testing_window::TestApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::filesystem::current_path(test_support::SamplesFolder());
    Register();
    const int status = RunBenchmarksInEditor(PrepareEditor);
    benchmark::Shutdown();
    return status;
}
