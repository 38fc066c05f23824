// The editor beside Tiled, a peer editor, on the same work, each a program of its own on a
// virtual X display of 1920 x 1080 with openbox; skipped when `tiled` is not installed.
// - Drag: a drag over the map at 100 % through the X server (XTEST), 8 pixels a move at about
//   860 moves a second, on a 256 x 256 map of the samples' tiles (Tiled opens the TMX that
//   zarnmap tmx writes of it): the editor stamping a tile, Tiled erasing (its Eraser), each
//   changing the cells it passes and repainting them. The figure is the program's and the X
//   server's CPU a move, counted until the program's CPU stays still after the moves.
// - Start: from starting the program with the samples' tiles, without a map and with a
//   1024 x 1024 one, to the first complete frame: the first picture of the screen equal to the
//   one that then stays unchanged for a second.
#include <benchmark/benchmark.h>

#include <xcb/xcb.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "PreviewTrack.h"
#include "Tool/map/cTileMap.h"
#include "Tool/support/cFile.h"
#include "XInput.h"
#include "XSession.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kScreenWidth = 1920, kScreenHeight = 1080;
constexpr int kMovesPerIteration = 8;
constexpr long kMovePeriodNs = 1'163'000;

XSession* s_session = nullptr;
fs::path s_folder;

struct Program {
    const char* name;
    std::vector<std::string> arguments;  // with and without the map in turn is up to the caller
};

pid_t Start(const std::vector<std::string>& arguments) {
    const pid_t child = fork();
    if (child != 0) return child;
    if (chdir(s_folder.c_str()) != 0) _exit(127);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
}

void Stop(pid_t child) {
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
}

// The screen's pixels, as the server holds them.
std::vector<std::uint8_t> Screen(xcb_connection_t* connection) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, kScreenWidth, kScreenHeight, ~0u),
        nullptr);
    std::vector<std::uint8_t> pixels;
    if (reply) pixels.assign(xcb_get_image_data(reply), xcb_get_image_data(reply) + xcb_get_image_data_length(reply));
    std::free(reply);
    return pixels;
}

// Seconds from `start` to the first picture equal to the one that stays for a second; negative
// when none settled within 60 seconds.
double UntilComplete(xcb_connection_t* connection, Clock::time_point start) {
    std::vector<std::uint8_t> last;
    Clock::time_point lastChanged = start;
    const std::vector<std::uint8_t> empty = Screen(connection);
    while (Clock::now() - start < std::chrono::seconds(60)) {
        std::vector<std::uint8_t> now = Screen(connection);
        const Clock::time_point at = Clock::now();
        if (now != last) {
            last = std::move(now);
            lastChanged = at;
        } else if (last != empty && at - lastChanged > std::chrono::seconds(1)) {
            return std::chrono::duration<double>(lastChanged - start).count();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return -1;
}

void BM_Start(benchmark::State& state, std::vector<std::string> arguments) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const pid_t child = Start(arguments);
        const double seconds = UntilComplete(connection, start);
        Stop(child);
        if (seconds < 0) {
            state.SkipWithError("the program's screen never settled");
            break;
        }
        state.SetIterationTime(seconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    xcb_disconnect(connection);
}

double CpuSeconds(pid_t process) { return ProcessCpuSeconds(process); }

// Waits until the program's screen settled, runs xdotool with `setUp`, then drags over `area`
// (screen pixels) with the left button.
void BM_Drag(benchmark::State& state, std::vector<std::string> arguments, RECT area, const char* setUp) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const pid_t child = Start(arguments);
    if (UntilComplete(connection, Clock::now()) < 0) state.SkipWithError("the program's screen never settled");
    if (std::system((std::string("xdotool ") + setUp).c_str()) != 0) state.SkipWithError("xdotool failed");
    XInput input;
    input.MoveTo(area.left + 16, area.top + 16);
    input.RoundTrip();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    input.LeftButton(true);
    Gesture gesture(area.right - area.left, area.bottom - area.top, 8);
    timespec due{};
    clock_gettime(CLOCK_MONOTONIC, &due);
    double program = 0, server = 0;
    for (auto _ : state) {
        RoundTrip(connection);
        const double programBefore = CpuSeconds(child), serverBefore = CpuSeconds(s_session->ServerProcess());
        for (int move = 0; move < kMovesPerIteration; ++move) {
            const POINT to = gesture.Next();
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr);
            due.tv_nsec += kMovePeriodNs;
            if (due.tv_nsec >= 1'000'000'000) due.tv_nsec -= 1'000'000'000, ++due.tv_sec;
            input.MoveTo(area.left + to.x, area.top + to.y);
        }
        // The program has handled the moves once its CPU stays still a moment.
        double before = -1, now = CpuSeconds(child);
        while (now != before) {
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            before = now;
            now = CpuSeconds(child);
        }
        RoundTrip(connection);
        const double programSpent = now - programBefore, serverSpent = CpuSeconds(s_session->ServerProcess()) - serverBefore;
        program += programSpent;
        server += serverSpent;
        state.SetIterationTime((programSpent + serverSpent) / kMovesPerIteration);
    }
    input.LeftButton(false);
    input.RoundTrip();
    const double moves = static_cast<double>(state.iterations()) * kMovesPerIteration;
    state.counters["app_us"] = program * 1e6 / moves;
    state.counters["server_us"] = server * 1e6 / moves;
    Stop(child);
    xcb_disconnect(connection);
}

bool SaveMap(int side, const fs::path& path) {
    cTileMap map;
    if (!map.CreateMap(side, side)) return false;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) map.SetTile(row, column, (row * 7 + column) % 128);
    cFile file(path.c_str());
    return file.Open(2) && map.Save(file);
}

// The samples, a 256 x 256 and a 1024 x 1024 map and their TMX forms, in a scratch folder.
bool MakeFiles() {
    s_folder = fs::temp_directory_path() / ("zarn-bench-tiled-" + std::to_string(getpid()));
    std::error_code error;
    fs::create_directories(s_folder, error);
    for (const fs::directory_entry& entry : fs::directory_iterator(test_support::SamplesFolder()))
        fs::copy(entry.path(), s_folder / entry.path().filename(), fs::copy_options::overwrite_existing, error);
    for (const char* name : {"drag", "large"}) {
        const fs::path map = s_folder / (std::string(name) + ".map");
        if (!SaveMap(std::strcmp(name, "drag") == 0 ? 256 : 1024, map)) return false;
        const std::string command = std::string("cd '") + s_folder.string() + "' && '" ZARN_ZARNMAP "' tmx sample.td " +
                                    name + ".map " + name + ".tmx >/dev/null";
        if (std::system(command.c_str()) != 0) return false;
    }
    return true;
}

void Register() {
    const std::string editor = ZARN_EDITOR;
    auto add = [](const char* name, auto function, auto... arguments) {
        benchmark::RegisterBenchmark(name, function, arguments...)->UseManualTime()->Iterations(2)->Unit(
            benchmark::kMillisecond);
    };
    add("BM_StartEditor/map:0", BM_Start, std::vector<std::string>{editor, "sample.td"});
    add("BM_StartTiled/map:0", BM_Start, std::vector<std::string>{"tiled"});
    add("BM_StartEditor/map:1", BM_Start, std::vector<std::string>{editor, "sample.td", "large.map"});
    add("BM_StartTiled/map:1", BM_Start, std::vector<std::string>{"tiled", "large.tmx"});
    // The editor's map view sits at the top left of its main window at its first size, with
    // the lava tile (palette column 13) selected; Tiled's map view in the middle of its
    // window, at 100 % (Ctrl+0) with the Eraser (E). Places as openbox puts the windows.
    for (auto* bench : {benchmark::RegisterBenchmark("BM_DragEditor", BM_Drag,
                                                     std::vector<std::string>{editor, "sample.td", "drag.map"},
                                                     RECT{20, 130, 380, 400}, "mousemove 452 472 click 1"),
                        benchmark::RegisterBenchmark("BM_DragTiled", BM_Drag, std::vector<std::string>{"tiled", "drag.tmx"},
                                                     RECT{900, 300, 1260, 570}, "key ctrl+0 key e")})
        bench->UseManualTime()->Iterations(125)->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (std::system("command -v tiled >/dev/null") != 0) {
        std::fprintf(stderr, "tiled is not installed: no comparison with it\n");
        return 0;
    }
    XSession session(kScreenWidth, kScreenHeight, 24);
    if (!session.Started() || !MakeFiles()) return 1;
    s_session = &session;
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("HOME", s_folder.c_str(), 1);
    Register();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code error;
    fs::remove_all(s_folder, error);
    return 0;
}
