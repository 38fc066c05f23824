// The safe save under the faults a user meets for real: a process killed mid-save, a file-size
// limit, symbolic links, long folder names, a folder the user cannot write, a failing flush.
// fsync, linkat and renameat are wrapped at link time, so the tests see their order and can
// make a flush fail or end the process there.
#include "Tool/support/SafeSave.h"
#include "Tool/map/cTileMap.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using test_support::Bytes;
using test_support::ReadBytes;
using test_support::WriteBytes;

// What the wrapped calls saw, and what the next flush of a file does instead of flushing.
enum class FlushFault { None, Fail, Kill };
std::vector<std::string> g_calls;
FlushFault g_flushFault = FlushFault::None;

}  // namespace

extern "C" {
int __real_fsync(int descriptor);
int __real_linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags);
int __real_renameat(int fromFolder, const char* from, int toFolder, const char* to);

int __wrap_fsync(int descriptor) {
    struct stat status;
    const bool folder = fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
    g_calls.push_back(folder ? "fsync folder" : "fsync file");
    if (!folder && g_flushFault == FlushFault::Kill) raise(SIGKILL);
    if (!folder && g_flushFault == FlushFault::Fail) {
        errno = EIO;
        return -1;
    }
    return __real_fsync(descriptor);
}

int __wrap_linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    g_calls.push_back("link");
    return __real_linkat(fromFolder, from, toFolder, to, flags);
}

int __wrap_renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    g_calls.push_back("rename");
    return __real_renameat(fromFolder, from, toFolder, to);
}
}

namespace {

// A 10 x 10 map whose cells count up from `first`, and its file bytes.
struct TestMap {
    explicit TestMap(int first) {
        map.CreateMap(10, 10);
        std::vector<cMapCell> cells;
        for (int i = 0; i < 100; ++i) {
            map.SetTile(i / 10, i % 10, first + i);
            cells.push_back(*map.CellAt(i / 10, i % 10));
        }
        bytes = test_support::MapFileBytes(10, 10, cells);
    }
    cTileMap map;
    Bytes bytes;
};

class SafeSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(temp_.Path().empty());
        g_calls.clear();
        g_flushFault = FlushFault::None;
    }

    std::string Path(const std::string& name) const { return folder_ + "/" + name; }

    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Runs `save` in a child process and returns its wait status.
    template <class Save>
    int InChild(Save save) {
        const pid_t child = fork();
        if (child == 0) _exit(save());
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    test_support::TempFolder temp_;
    const std::string folder_ = temp_.Path();
    TestMap old_{0};
    TestMap new_{500};
};

// Over an existing file the complete file is linked under a temporary name and renamed over
// it; a new file is linked under its own name at once.
TEST_F(SafeSaveTest, NewContentReachesTheDiskBeforeTheNameAndTheFolderAfter) {
    ASSERT_TRUE(WriteBytes(Path("a.map"), old_.bytes));
    std::string reason;
    ASSERT_TRUE(SaveSafely(Path("a.map").c_str(), new_.map, reason)) << reason;
    EXPECT_EQ(g_calls, (std::vector<std::string>{"fsync file", "link", "rename", "fsync folder"}));
    EXPECT_EQ(ReadBytes(Path("a.map")), new_.bytes);
    g_calls.clear();
    ASSERT_TRUE(SaveSafely(Path("b.map").c_str(), new_.map, reason)) << reason;
    EXPECT_EQ(g_calls, (std::vector<std::string>{"fsync file", "link", "fsync folder"}));
    EXPECT_EQ(ReadBytes(Path("b.map")), new_.bytes);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a.map", "b.map"}));
}

TEST_F(SafeSaveTest, FailingFlushFailsTheSaveAndKeepsTheOldFileAlone) {
    ASSERT_TRUE(WriteBytes(Path("a.map"), old_.bytes));
    g_flushFault = FlushFault::Fail;
    std::string reason;
    EXPECT_FALSE(SaveSafely(Path("a.map").c_str(), new_.map, reason));
    EXPECT_EQ(reason, "input/output error");
    EXPECT_EQ(ReadBytes(Path("a.map")), old_.bytes);
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.map"});
}

TEST_F(SafeSaveTest, ProcessKilledMidSaveLeavesTheOldFileAndNothingElse) {
    ASSERT_TRUE(WriteBytes(Path("a.map"), old_.bytes));
    const int status = InChild([&] {
        g_flushFault = FlushFault::Kill;
        std::string reason;
        return SaveSafely(Path("a.map").c_str(), new_.map, reason) ? 0 : 1;
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    EXPECT_EQ(ReadBytes(Path("a.map")), old_.bytes);
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.map"});
}

// Nothing in the child ignores SIGXFSZ: the save itself must keep the signal from ending it.
TEST_F(SafeSaveTest, FileSizeLimitFailsTheSaveWithoutEndingTheProcess) {
    ASSERT_TRUE(WriteBytes(Path("a.map"), old_.bytes));
    const int status = InChild([&] {
        signal(SIGXFSZ, SIG_DFL);
        const rlimit small = {100, 100};
        setrlimit(RLIMIT_FSIZE, &small);
        std::string reason;
        if (SaveSafely(Path("a.map").c_str(), new_.map, reason)) return 1;
        return reason == "file too large" ? 0 : 2;
    });
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(Path("a.map")), old_.bytes);
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.map"});
}

struct LinkCase {
    const char* name;
    const char* linkTarget;  // as the link holds it
    const char* file;        // the file it names, relative to the test folder
    bool fileExists;
};

void PrintTo(const LinkCase& linkCase, std::ostream* out) { *out << linkCase.name; }

class SafeSaveLinkTest : public SafeSaveTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(SafeSaveLinkTest, TheFileTheLinkNamesGetsTheMapAndTheLinkStays) {
    const LinkCase& linkCase = GetParam();
    fs::create_directory(Path("maps"));
    if (linkCase.fileExists) {
        ASSERT_TRUE(WriteBytes(Path(linkCase.file), old_.bytes));
    }
    std::string target = linkCase.linkTarget;
    if (target.front() == '/') target = Path(target.substr(1));
    ASSERT_EQ(symlink(target.c_str(), Path("link.map").c_str()), 0);
    std::string reason;
    ASSERT_TRUE(SaveSafely(Path("link.map").c_str(), new_.map, reason)) << reason;
    EXPECT_TRUE(fs::is_symlink(Path("link.map")));
    EXPECT_EQ(fs::read_symlink(Path("link.map")), target);
    EXPECT_EQ(ReadBytes(Path(linkCase.file)), new_.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Links, SafeSaveLinkTest,
    ::testing::Values(LinkCase{"Absolute", "/maps/real.map", "maps/real.map", true},
                      LinkCase{"Relative", "maps/real.map", "maps/real.map", true},
                      LinkCase{"Dangling", "maps/new.map", "maps/new.map", false}),
    [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

TEST_F(SafeSaveTest, ALinkToALinkIsFollowedToTheEnd) {
    fs::create_directory(Path("maps"));
    ASSERT_TRUE(WriteBytes(Path("maps/real.map"), old_.bytes));
    ASSERT_EQ(symlink("real.map", Path("maps/second.map").c_str()), 0);
    ASSERT_EQ(symlink("maps/second.map", Path("link.map").c_str()), 0);
    std::string reason;
    ASSERT_TRUE(SaveSafely(Path("link.map").c_str(), new_.map, reason)) << reason;
    EXPECT_TRUE(fs::is_symlink(Path("link.map")));
    EXPECT_TRUE(fs::is_symlink(Path("maps/second.map")));
    EXPECT_EQ(ReadBytes(Path("maps/real.map")), new_.bytes);
}

// The folder part of the path is `length` characters; the whole path stays under 260.
class SafeSaveLongFolderTest : public SafeSaveTest, public ::testing::WithParamInterface<int> {};

TEST_P(SafeSaveLongFolderTest, SavesWhereverTheWholePathFits) {
    std::string folder = folder_;
    while (static_cast<int>(folder.size()) < GetParam()) {
        const int room = GetParam() - static_cast<int>(folder.size()) - 1;
        folder += '/';
        folder.append(std::min(room, 100), 'd');
        ASSERT_TRUE(fs::create_directory(folder));
    }
    ASSERT_EQ(static_cast<int>(folder.size()), GetParam());
    const std::string path = folder + "/a.map";
    ASSERT_TRUE(WriteBytes(path, old_.bytes));
    std::string reason;
    ASSERT_TRUE(SaveSafely(path.c_str(), new_.map, reason)) << reason;
    EXPECT_EQ(ReadBytes(path), new_.bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(Lengths, SafeSaveLongFolderTest, ::testing::Values(238, 246, 254));

// As a user other than root, for whom the folder's permissions count: the test switches to
// that user, which only root may do.
TEST_F(SafeSaveTest, WritableFileInAFolderThatIsNotIsWrittenInPlace) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to save as another user";
    ASSERT_TRUE(WriteBytes(Path("a.map"), Bytes(1000, 0xAB)));
    chmod(Path("a.map").c_str(), 0666);
    chmod(folder_.c_str(), 0555);
    struct stat before;
    ASSERT_EQ(stat(Path("a.map").c_str(), &before), 0);
    const int status = InChild([&] {
        if (setgid(65534) != 0 || setuid(65534) != 0) return 3;
        std::string reason;
        if (!SaveSafely(Path("a.map").c_str(), new_.map, reason)) return 1;
        // Only an existing file is written in place; a new one still needs the folder.
        if (SaveSafely(Path("b.map").c_str(), new_.map, reason) || reason != "permission denied") return 2;
        return 0;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(Path("a.map")), new_.bytes);
    struct stat after;
    ASSERT_EQ(stat(Path("a.map").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.map"});
}

struct RefusedCase {
    const char* name;
    const char* reason;
};

void PrintTo(const RefusedCase& refused, std::ostream* out) { *out << refused.name; }

class SafeSaveRefusedTest : public SafeSaveTest, public ::testing::WithParamInterface<RefusedCase> {};

// A folder, a named pipe and a path through a missing folder are left as they are.
TEST_P(SafeSaveRefusedTest, RefusedTargetStaysAsItWasWithNothingBeside) {
    fs::create_directory(Path("folder"));
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0644), 0);
    const std::vector<std::string> before = Entries();
    std::string reason;
    EXPECT_FALSE(SaveSafely(Path(GetParam().name).c_str(), new_.map, reason));
    EXPECT_EQ(reason, GetParam().reason);
    EXPECT_EQ(Entries(), before);
    EXPECT_TRUE(fs::is_directory(Path("folder")));
    EXPECT_TRUE(fs::is_fifo(Path("pipe")));
}

INSTANTIATE_TEST_SUITE_P(Targets, SafeSaveRefusedTest,
                         ::testing::Values(RefusedCase{"folder", "is a directory"},
                                           RefusedCase{"pipe", "not a regular file"},
                                           RefusedCase{"missing/a.map", "no such file or directory"}),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '/', '_');
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

}  // namespace
