// Saving and loading a 1024 x 1024 map beside plain fwrite and fread of the same 4 MiB, so
// that the map's file form can be compared with the stream it runs on, and the editor's
// durable save beside the plain one. The user's Map > Load is also timed in a fresh editor
// process each time, whose heap has no freed block to reuse: with the samples' tiles loaded,
// from reading the file to the repainted views' pixels in the window system, beside reading
// the file into a new buffer in a fresh process, on pages of the kind the editor's heap gives
// a block of that size (2 MiB pages advised); only the load or the read itself is timed,
// inside the child.
#include "EditorMain.h"
#include "Tool/support/SafeSave.h"
#include "Tool/support/cFile.h"
#include "Tool/map/cTileMap.h"
#include "app/cBrelApp.h"
#include "views/ViewRefresh.h"
#include "views/cBrelMapWindow.h"
#include "support/TestFiles.h"

#include <benchmark/benchmark.h>
#include <platform_testing.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Side = 1024;
constexpr std::size_t CellBytes = sizeof(cMapCell) * Side * Side;

void FillMap(cTileMap& map) {
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) {
            map.SetCell(row, column, {static_cast<std::uint16_t>((row + column) % 128), static_cast<std::uint16_t>(row)});
        }
    }
}

bool SaveMap(const cTileMap& map, const std::string& path) {
    cFile file(path.c_str());
    return file.Open(2) && map.Save(file);
}

void BM_MapSave(benchmark::State& state) {
    cTileMap map;
    map.CreateMap(Side, Side);
    FillMap(map);
    const std::string path = test_support::TempPath("save.map");
    for (auto _ : state) {
        if (!SaveMap(map, path)) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * CellBytes));
    std::remove(path.c_str());
}

// The editor's save: the same map through the unnamed file, the flush to disk, the rename
// and the folder's flush.
void BM_MapSaveSafely(benchmark::State& state) {
    cTileMap map;
    map.CreateMap(Side, Side);
    FillMap(map);
    const std::string path = test_support::TempPath("safe.map");
    for (auto _ : state) {
        std::string reason;
        if (SaveSafely(path.c_str(), map, reason) != SaveResult::Saved) {
            state.SkipWithError(reason.c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * CellBytes));
    std::remove(path.c_str());
}

void BM_MapLoad(benchmark::State& state) {
    cTileMap map;
    map.CreateMap(Side, Side);
    FillMap(map);
    const std::string path = test_support::TempPath("load.map");
    if (!SaveMap(map, path)) state.SkipWithError("save failed");
    for (auto _ : state) {
        cFile file(path.c_str());
        map.Free();
        if (!file.Open(1) || !map.Load(file)) {
            state.SkipWithError("load failed");
            break;
        }
        benchmark::DoNotOptimize(map.CellAt(Side - 1, Side - 1)->tileIndex);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * CellBytes));
    std::remove(path.c_str());
}

void BM_PlainWrite(benchmark::State& state) {
    const std::vector<unsigned char> buffer(CellBytes, 0x5A);
    const std::string path = test_support::TempPath("plain_write.bin");
    for (auto _ : state) {
        std::FILE* stream = std::fopen(path.c_str(), "wb");
        if (!stream || std::fwrite(buffer.data(), 1, buffer.size(), stream) != buffer.size()) {
            state.SkipWithError("fwrite failed");
        }
        if (stream) std::fclose(stream);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * CellBytes));
    std::remove(path.c_str());
}

void BM_PlainRead(benchmark::State& state) {
    std::vector<unsigned char> buffer(CellBytes, 0x5A);
    const std::string path = test_support::TempPath("plain_read.bin");
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out || std::fwrite(buffer.data(), 1, buffer.size(), out) != buffer.size()) {
        state.SkipWithError("fwrite failed");
    }
    if (out) std::fclose(out);
    for (auto _ : state) {
        std::FILE* stream = std::fopen(path.c_str(), "rb");
        if (!stream || std::fread(buffer.data(), 1, buffer.size(), stream) != buffer.size()) {
            state.SkipWithError("fread failed");
        }
        if (stream) std::fclose(stream);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * CellBytes));
    std::remove(path.c_str());
}

// In the child: the seconds that loading or reading `path` takes; negative when it fails.
// The load is the main window's: the map view's LoadMap, every view refreshed, the title set,
// and the paints that follow.
double LoadOnce(const char* path) {
    double seconds = -1;
    std::filesystem::current_path(test_support::SamplesFolder());
    RunInEditor([&] {
        cBrelAppWindow& mainWindow = *g_App.GetMainWindow();
        if (!mainWindow.GetTileWindow()->LoadTileSet("sample.td")) return false;
        testing_window::PumpMessages();
        const auto start = std::chrono::steady_clock::now();
        if (!mainWindow.GetMapWindow()->LoadMap(path)) return false;
        RefreshViews(mainWindow);
        mainWindow.ShowMapState();
        testing_window::PumpMessages();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (mainWindow.GetMapWindow()->GetTileMap().GetWidth() == Side) seconds = took.count();
        return true;
    });
    return seconds;
}

// A block placed as the editor's heap places one of 2 MiB or more: half a page past a 2 MiB
// boundary, its whole 2 MiB pages advised for huge pages.
unsigned char* HugePageBlock(std::unique_ptr<unsigned char[]>& allocation, std::size_t size) {
    constexpr std::size_t kHugePage = std::size_t{2} << 20, kOffset = 2048;
    allocation.reset(new unsigned char[size + kHugePage + kOffset]);
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(allocation.get());
    unsigned char* boundary = reinterpret_cast<unsigned char*>((start + kHugePage - 1) / kHugePage * kHugePage);
    madvise(boundary, (kOffset + size) / kHugePage * kHugePage, MADV_HUGEPAGE);
    return boundary + kOffset;
}

double ReadOnce(const char* path) {
    const auto start = std::chrono::steady_clock::now();
    const int file = open(path, O_RDONLY);
    if (file < 0) return -1;
    std::unique_ptr<unsigned char[]> allocation;
    unsigned char* buffer = HugePageBlock(allocation, CellBytes + 4);
    const ssize_t read = ::read(file, buffer, CellBytes + 4);
    close(file);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(buffer);
    return read == static_cast<ssize_t>(CellBytes + 4) ? took.count() : -1;
}

std::string s_program;

// Runs this program again with `mode` on the map file and returns the seconds it reports.
double TimeInFreshProcess(const char* mode, const std::string& path) {
    const std::string command = "'" + s_program + "' " + mode + " '" + path + "'";
    std::FILE* child = popen(command.c_str(), "r");
    if (!child) return -1;
    double seconds = -1;
    if (std::fscanf(child, "%lf", &seconds) != 1) seconds = -1;
    return pclose(child) == 0 ? seconds : -1;
}

void FreshProcess(benchmark::State& state, const char* mode) {
    cTileMap map;
    map.CreateMap(Side, Side);
    FillMap(map);
    const std::string path = test_support::TempPath("fresh.map");
    if (!SaveMap(map, path)) state.SkipWithError("save failed");
    for (auto _ : state) {
        const double seconds = TimeInFreshProcess(mode, path);
        if (seconds < 0) {
            state.SkipWithError("the child failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * CellBytes));
    std::remove(path.c_str());
}

void BM_MapLoadFreshProcess(benchmark::State& state) { FreshProcess(state, "--load-once"); }
void BM_PlainReadFreshProcess(benchmark::State& state) { FreshProcess(state, "--read-once"); }

BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapSaveSafely)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapLoad)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapLoadFreshProcess)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainReadFreshProcess)->UseManualTime()->Iterations(30)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--load-once") == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        testing_window::TestApplication application(argc, argv);
        const double seconds = LoadOnce(argv[2]);
        std::printf("%.9f\n", seconds);
        return seconds < 0 ? 1 : 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--read-once") == 0) {
        const double seconds = ReadOnce(argv[2]);
        std::printf("%.9f\n", seconds);
        return seconds < 0 ? 1 : 0;
    }
    s_program = argv[0];
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
