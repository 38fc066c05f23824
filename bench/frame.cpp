// The whole frame as the user sees it: the editor on a virtual X display of 1920 x 1080 with a
// window manager, a 256 x 256 map of the samples' tiles and a 3 x 3 block selected, and a
// drag-stamp gesture over the map view, maximised and at its first size (400 x 300), 8 pixels
// a move over 32-pixel cells.
//
// - DragThroughX: the pointer moved through the X server (XTEST) at about 860 moves a second,
//   as a mouse moves it; each move goes through the server, Qt's event reader, the editor's
//   message loop, the stamp, the paint and the flush back to the server. The figure is the CPU
//   time of the editor and of the X server a move (their CPU-time clocks); counters give each
//   one's part, the frames (paints) a move and the pixels they repaint a move.
// - FloorThroughX, its yardstick: a bare XCB client of the benchmark's own at the view's place
//   that gets the same moves and draws only the pixels that change (support/FloorClient.h),
//   measured the same way.
// - DragStampFrame: the same gesture entering through Qt's window-system interface instead of
//   the X server, a figure to follow from change to change; its yardstick ChangedPixelsFloor
//   converts only the pixels that change, as the view presents them, from 5-6-5 to 32 bits.
#include <benchmark/benchmark.h>

#include <platform_testing.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <xcb/xcb.h>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "EditorMain.h"
#include "FloorClient.h"
#include "PreviewTrack.h"
#include "Tool/map/cTileMap.h"
#include "XInput.h"
#include "XSession.h"
#include "app/cBrelApp.h"
#include "support/TestFiles.h"

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;
constexpr int kMapSide = 256;
constexpr int kMovesPerIteration = 8;
constexpr int kXIterations = 125;  // 1000 moves a repetition
constexpr int kStep = 8;           // pixels per move: a new cell every four moves
constexpr long kMovePeriodNs = 1'163'000;  // about 860 moves a second
constexpr int kPalettePitch = 33;

XSession* s_session = nullptr;

cBrelAppWindow& MainWindow() { return *g_App.GetMainWindow(); }
HWND MapView() { return MainWindow().GetMapWindow()->GetHandle(); }

double CpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double OwnCpuSeconds() { return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID); }
double ServerCpuSeconds() { return ProcessCpuSeconds(s_session->ServerProcess()); }

xcb_connection_t* QtConnection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Waits until the X server has handled every request the editor sent (the flushed frames).
void EditorRoundTrip() {
    if (xcb_connection_t* connection = QtConnection()) RoundTrip(connection);
}

// Lets Qt and the editor handle everything pending, the window manager's answers included.
void Settle() {
    for (int i = 0; i < 20; ++i) {
        EditorRoundTrip();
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

POINT MapOrigin() {
    POINT origin{};
    testing_window::ShownClientOrigin(MapView(), &origin);
    return origin;
}

// The frames and pixels a move of the map view's paints in `log`, as counters.
void CountPaints(benchmark::State& state, testing_window::PaintLog& log, long moves) {
    double frames = 0, pixels = 0;
    for (const RECT& area : log.Take()) {
        ++frames;
        pixels += static_cast<double>(area.right - area.left) * (area.bottom - area.top);
    }
    state.counters["frames"] = frames / static_cast<double>(moves);
    state.counters["pixels"] = pixels / static_cast<double>(moves);
}

// The times this process's threads went to sleep so far (voluntary context switches).
long Sleeps() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw;
}

// Sleeps until the next move is due, and makes the one after due a period later.
void Pace(timespec& due) {
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr);
    due.tv_nsec += kMovePeriodNs;
    if (due.tv_nsec >= 1'000'000'000) {
        due.tv_nsec -= 1'000'000'000;
        ++due.tv_sec;
    }
}

timespec Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now;
}

// Counts the pointer motion events that reach Qt from the X server: core ones, or those of the
// X Input extension, which Qt asks for where the server has it.
class MotionCounter : public QAbstractNativeEventFilter {
public:
    MotionCounter() {
        if (xcb_connection_t* connection = QtConnection()) {
            const char name[] = "XInputExtension";
            xcb_query_extension_reply_t* reply = xcb_query_extension_reply(
                connection, xcb_query_extension(connection, sizeof name - 1, name), nullptr);
            if (reply && reply->present) m_InputOpcode = reply->major_opcode;
            std::free(reply);
        }
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~MotionCounter() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const int kind = event->response_type & 0x7F;
        if (kind == XCB_MOTION_NOTIFY) ++seen;
        if (kind == XCB_GE_GENERIC) {
            const auto* generic = static_cast<const xcb_ge_generic_event_t*>(message);
            if (generic->extension == m_InputOpcode && generic->event_type == kInputMotion) ++seen;
        }
        return false;
    }
    long seen = 0;

private:
    static constexpr int kInputMotion = 6;
    int m_InputOpcode = -1;
};

// Moves the pointer through the server and waits, without spinning, until the editor has seen
// the motion, then lets it handle it (the paint included).
void MoveThroughX(XInput& input, MotionCounter& motions, int x, int y) {
    const long before = motions.seen;
    input.MoveTo(x, y);
    while (motions.seen == before) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    testing_window::PumpMessages();
}

// Runs the iterations of a benchmark through X: each paces kMovesPerIteration moves of the
// gesture at `origin` (screen) through `move`, between round trips through `roundTrip`, and
// takes this process's and the server's CPU a move; counters give each one's part and the
// times this process's threads slept a move (the pacing's own sleep included).
template <class RoundTrip, class Move>
void RunPacedMoves(benchmark::State& state, Gesture& gesture, POINT origin, RoundTrip roundTrip, Move move) {
    double own = 0, server = 0;
    long sleeps = 0;
    timespec due = Now();
    for (auto _ : state) {
        roundTrip();
        const double ownBefore = OwnCpuSeconds(), serverBefore = ServerCpuSeconds();
        const long sleepsBefore = Sleeps();
        for (int i = 0; i < kMovesPerIteration; ++i) {
            const POINT to = gesture.Next();
            Pace(due);
            move(origin.x + to.x, origin.y + to.y);
        }
        roundTrip();
        const double ownSpent = OwnCpuSeconds() - ownBefore, serverSpent = ServerCpuSeconds() - serverBefore;
        own += ownSpent;
        server += serverSpent;
        sleeps += Sleeps() - sleepsBefore;
        state.SetIterationTime((ownSpent + serverSpent) / kMovesPerIteration);
    }
    const double moves = static_cast<double>(state.iterations()) * kMovesPerIteration;
    state.counters["app_us"] = own * 1e6 / moves;
    state.counters["server_us"] = server * 1e6 / moves;
    state.counters["sleeps"] = static_cast<double>(sleeps) / moves;
}

void BM_DragThroughX(benchmark::State& state) {
    ShapeMapView(state.range(0) != 0);
    const RECT client = MapClient();
    const POINT origin = MapOrigin();
    XInput input;
    if (!input.Connected()) return state.SkipWithError("no connection to the X server");
    MotionCounter motions;
    Gesture gesture(client.right, client.bottom, kStep);
    MoveThroughX(input, motions, origin.x + 16, origin.y + 16);
    input.LeftButton(true);
    input.RoundTrip();
    Settle();
    testing_window::PaintLog log(MapView());
    RunPacedMoves(state, gesture, origin, EditorRoundTrip, [&](int x, int y) { MoveThroughX(input, motions, x, y); });
    CountPaints(state, log, static_cast<long>(state.iterations()) * kMovesPerIteration);
    input.LeftButton(false);
    input.RoundTrip();
    Settle();
}

void BM_FloorThroughX(benchmark::State& state) {
    ShapeMapView(state.range(0) != 0);
    const RECT client = MapClient();
    const POINT origin = MapOrigin();
    XInput input;
    FloorClient floor(origin.x, origin.y, client.right, client.bottom);
    if (!input.Connected() || !floor.Connected()) return state.SkipWithError("no connection to the X server");
    floor.Show();
    Gesture gesture(client.right, client.bottom, kStep);
    input.MoveTo(origin.x + 16, origin.y + 16);
    floor.HandleMove();
    floor.RoundTrip();
    long frames = 0, pixels = 0;
    floor.TakeCounts(frames, pixels);
    RunPacedMoves(state, gesture, origin, [&] { floor.RoundTrip(); }, [&](int x, int y) {
        input.MoveTo(x, y);
        floor.HandleMove();
    });
    const double moves = static_cast<double>(state.iterations()) * kMovesPerIteration;
    floor.TakeCounts(frames, pixels);
    state.counters["frames"] = static_cast<double>(frames) / moves;
    state.counters["pixels"] = static_cast<double>(pixels) / moves;
    floor.Hide();
    Settle();
}

void BM_DragStampFrame(benchmark::State& state) {
    ShapeMapView(state.range(0) != 0);
    const RECT client = MapClient();
    Gesture gesture(client.right, client.bottom, kStep);
    testing_window::MoveMouse(MapView(), 16, 16);
    testing_window::PressMouse(MapView(), 16, 16);
    testing_window::PumpMessages();
    testing_window::PaintLog log(MapView());
    for (auto _ : state) {
        EditorRoundTrip();
        const double before = OwnCpuSeconds() + ServerCpuSeconds();
        for (int move = 0; move < kMovesPerIteration; ++move) {
            const POINT to = gesture.Next();
            testing_window::MoveMouse(MapView(), to.x, to.y, MK_LBUTTON);
            testing_window::PumpMessages();
        }
        EditorRoundTrip();
        state.SetIterationTime((OwnCpuSeconds() + ServerCpuSeconds() - before) / kMovesPerIteration);
    }
    CountPaints(state, log, static_cast<long>(state.iterations()) * kMovesPerIteration);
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

// The same gesture: each move that brings the block onto other cells converts the rows of the
// pixels that change from a 5-6-5 picture of the view into a 32-bit one.
void BM_ChangedPixelsFloor(benchmark::State& state) {
    ShapeMapView(state.range(0) != 0);
    const RECT client = MapClient();
    const std::size_t width = static_cast<std::size_t>(client.right);
    std::vector<std::uint16_t> back(width * client.bottom, 0x7BEF);
    std::vector<std::uint32_t> shown(width * client.bottom);
    Gesture gesture(client.right, client.bottom, kStep);
    PreviewTrack track(client.right, client.bottom);
    double frames = 0, pixels = 0;
    for (auto _ : state) {
        const double before = OwnCpuSeconds();
        for (int move = 0; move < kMovesPerIteration; ++move) {
            const POINT to = gesture.Next();
            RECT changed;
            if (!track.MoveTo(to.x, to.y, changed)) continue;
            for (int y = changed.top; y < changed.bottom; ++y)
                Convert565(&back[y * width + changed.left], &shown[y * width + changed.left],
                           static_cast<std::size_t>(changed.right - changed.left));
            benchmark::ClobberMemory();
            ++frames;
            pixels += static_cast<double>(changed.right - changed.left) * (changed.bottom - changed.top);
        }
        state.SetIterationTime((OwnCpuSeconds() - before) / kMovesPerIteration);
    }
    const double moves = static_cast<double>(state.iterations()) * kMovesPerIteration;
    state.counters["frames"] = frames / moves;
    state.counters["pixels"] = pixels / moves;
}

double Smallest(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

// An in-process iteration takes many times the CPU it reports (the moves wait for the X
// server), so a short minimum time keeps the run short; the moves through X run a fixed
// number, paced as a mouse paces them.
void Register() {
    for (auto* bench : {benchmark::RegisterBenchmark("BM_DragStampFrame", BM_DragStampFrame),
                        benchmark::RegisterBenchmark("BM_ChangedPixelsFloor", BM_ChangedPixelsFloor)})
        bench->ArgName("maximised")->Arg(0)->Arg(1)->UseManualTime()->MinTime(0.02)->Unit(benchmark::kMicrosecond)
            ->ComputeStatistics("min", Smallest);
    for (auto* bench : {benchmark::RegisterBenchmark("BM_DragThroughX", BM_DragThroughX),
                        benchmark::RegisterBenchmark("BM_FloorThroughX", BM_FloorThroughX)})
        bench->ArgName("maximised")->Arg(0)->Arg(1)->UseManualTime()->Iterations(kXIterations)
            ->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Smallest);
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
