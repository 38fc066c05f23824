// Every file zarnmap writes (render's BMP and PNG pictures, tmx's TMX file, import's map file)
// keeps the file it replaces whole until the new one is complete: a file-size limit (with
// SIGXFSZ as a shell leaves it), or SIGINT or SIGTERM in the middle of a render, leave the old
// file and nothing beside it.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "ZarnmapFixtures.h"
#include "ZarnmapRun.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::uint8_t> kOldBytes(100, 0xAB);

// A 128 x 128 map of the fixture's tiles: its picture, its TMX file and its map file are all
// past 16 KiB.
void WriteBigMap(const TempFolder& folder) {
    std::vector<cMapCell> cells;
    for (int i = 0; i < 128 * 128; ++i) cells.push_back({static_cast<std::uint16_t>(i * 7 % 4), 0});
    WriteMap(folder.Path("big.map"), 128, 128, cells);
}

std::vector<std::string> Entries(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

struct Output {
    std::vector<std::string> arguments;  // OUT last
};

const Output kOutputs[] = {
    {{"render", "tiles.td", "big.map", "out.bmp"}},
    {{"render", "tiles.td", "big.map", "out.png"}},
    {{"tmx", "tiles.td", "big.map", "out.tmx"}},
    {{"import", "tiles.td", "big.tmx", "out.map"}},
};

// The folder with the tile set, the map, its TMX file for import and an old OUT.
void Prepare(const TempFolder& folder, const std::string& out) {
    WriteFixtureTiles(folder);
    WriteBigMap(folder);
    if (!FileExists(folder.Path("big.tmx"))) {
        ASSERT_EQ(RunZarnmapIn(folder.Path(), {"tmx", "tiles.td", "big.map", "big.tmx"}).status, 0);
    }
    WriteBytes(folder.Path(out), kOldBytes);
}

TEST(ZarnmapOutputs, FileSizeLimitKeepsTheOldFileWholeWithNothingBeside) {
    TempFolder folder;
    rlimit previous;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_DFL);
    for (const Output& output : kOutputs) {
        const std::string& out = output.arguments.back();
        Prepare(folder, out);
        const std::vector<std::string> before = Entries(folder);
        for (const rlim_t bytes : {rlim_t{0}, rlim_t{16384}}) {
            SCOPED_TRACE(out + " under a limit of " + std::to_string(bytes) + " bytes");
            rlimit limit = previous;
            limit.rlim_cur = bytes;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
            const ZarnmapResult result = RunZarnmapIn(folder.Path(), output.arguments);
            setrlimit(RLIMIT_FSIZE, &previous);
            EXPECT_EQ(result.status, 1) << "ended by a signal when -1";
            // Under a limit of 0 the line on standard error cannot reach the test's file either.
            if (bytes > 0) {
                EXPECT_EQ(result.err, "zarnmap: " + out + ": cannot be written: file too large\n");
            }
            EXPECT_EQ(ReadBytes(folder.Path(out)), kOldBytes);
            EXPECT_EQ(Entries(folder), before);
        }
    }
    std::signal(SIGXFSZ, oldHandler);
}

// True once the process holds a file open in the folder: the picture it is writing.
bool WritesInFolder(pid_t process, const std::string& folder) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/" + std::to_string(process) + "/fd", error)) {
        const fs::path target = fs::read_symlink(entry.path(), error);
        if (!error && target.string().starts_with(folder + "/")) return true;
    }
    return false;
}

TEST(ZarnmapOutputs, SignalInTheMiddleOfARenderKeepsTheOldFileWholeWithNothingBeside) {
    TempFolder folder;
    for (const char* out : {"out.bmp", "out.png"}) {
        Prepare(folder, out);
        const std::vector<std::string> before = Entries(folder);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            SCOPED_TRACE(std::string(out) + " and " + sigabbrev_np(signal));
            const pid_t child = fork();
            if (child == 0) {
                if (chdir(folder.Path().c_str()) != 0) _exit(127);
                execl(ZARNMAP_PROGRAM, ZARNMAP_PROGRAM, "render", "tiles.td", "big.map", out, nullptr);
                _exit(127);
            }
            ASSERT_GT(child, 0);
            int status = 0;
            while (!WritesInFolder(child, folder.Path()) && waitpid(child, &status, WNOHANG) == 0) usleep(200);
            kill(child, signal);
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the render ended before the signal";
            EXPECT_EQ(WTERMSIG(status), signal);
            EXPECT_EQ(ReadBytes(folder.Path(out)), kOldBytes);
            EXPECT_EQ(Entries(folder), before);
        }
    }
}

}  // namespace
