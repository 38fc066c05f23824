// GetOpenFileNameA and GetSaveFileNameA through the real layer, answered by the scripted user.
#include <commdlg.h>
#include <platform_testing.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Descriptions and patterns alternate, each ended by a zero byte, and an empty string ends the
// list. The literal's own terminator after the last written \0 supplies that second zero, so the
// written one must stay.
constexpr char kMapFilter[] = "All Files(*.*)\0*.*\0Zarn Map File(*.map)\0*.map\0";

// A folder of its own for each test, with one existing map file.
class FileDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time apart. Tests within one
        // process get the same name, so TearDown has to remove the folder before the next SetUp
        // fills it.
        folder_ = fs::temp_directory_path() / ("zarn-file-dialog-" + std::to_string(::getpid()));
        fs::create_directories(folder_ / "maps");
        std::ofstream(folder_ / "maps" / "old.map") << "map";
        std::strcpy(file_, "*.map");
        request_.lStructSize = sizeof request_;
        request_.lpstrFilter = kMapFilter;
        // This index counts from 1, so 2 is the map filter. FileDialogInfo counts from 0 and
        // reports the same choice as 1.
        request_.nFilterIndex = 2;
        request_.lpstrFile = file_;
        request_.nMaxFile = sizeof file_;
        // The current folder belongs to the whole process, and an accepted dialog changes it.
        // Setting it here gives each test the same start, whatever ran before.
        fs::current_path(folder_);
    }
    void TearDown() override {
        std::error_code error;
        // With an error_code the removal reports a failure instead of throwing out of TearDown.
        fs::remove_all(folder_, error);
    }

    // Runs the dialog with steps that answer it.
    BOOL Open(DWORD flags, const char* defaultExtension, std::function<void()> answer) {
        // Only the flags and the default extension are set here. The other fields keep what SetUp
        // gave them unless the test changed them before the call.
        request_.Flags = flags;
        request_.lpstrDefExt = defaultExtension;
        testing_window::Script script;
        // The step has to be queued before the call, because the call returns only once the dialog
        // is closed. The answer runs during that wait, so it may capture the test's locals by
        // reference.
        script.Then(std::move(answer));
        return GetOpenFileNameA(&request_);
    }
    BOOL Save(DWORD flags, const char* defaultExtension, std::function<void()> answer) {
        request_.Flags = flags;
        request_.lpstrDefExt = defaultExtension;
        testing_window::Script script;
        script.Then(std::move(answer));
        return GetSaveFileNameA(&request_);
    }

    // The path is absolute if the temporary folder is, but links in it are not resolved.
    // Comparisons with what the dialog returns therefore go through fs::canonical.
    std::string Path(const char* relative) const { return (folder_ / relative).string(); }

    fs::path folder_;
    // Used in both directions: it holds the suggested name before a call and the chosen path after
    // it, or the size needed when the path does not fit.
    char file_[260] = {};
    OPENFILENAMEA request_{};
};

TEST_F(FileDialog, ShowsTheFiltersWithTheChosenOneAndTheCurrentFolder) {
    testing_dialog::FileDialogInfo info{};
    bool open = false;
    Open(OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, "map", [&] {
        // The details are taken while the dialog is open. Cancelling comes second, as it ends the
        // dialog and lets Open return to the checks below.
        open = testing_dialog::OpenFileDialog(&info);
        testing_dialog::CancelFileDialog();
    });
    ASSERT_TRUE(open);
    EXPECT_EQ(info.title, "Open");
    ASSERT_EQ(info.filters.size(), 2u);
    EXPECT_EQ(info.filters[0], "All Files(*.*)");
    EXPECT_EQ(info.filters[1], "Zarn Map File(*.map)");
    EXPECT_EQ(info.filterIndex, 1);
    EXPECT_EQ(info.name, "*.map");
    EXPECT_EQ(fs::path(info.folder), fs::canonical(folder_));
}

TEST_F(FileDialog, OpeningGivesThePathItsOffsetsAndMakesItsFolderCurrent) {
    const std::string chosen = Path("maps/old.map");
    ASSERT_TRUE(Open(OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, "map", [&] { testing_dialog::AnswerFileDialog(chosen); }));
    EXPECT_EQ(fs::path(file_), fs::canonical(chosen));
    const std::string path = file_;
    // Both offsets are character positions in file_. For a path ending in maps/old.map the first
    // points at the o of old and the second four characters further, just past the dot.
    EXPECT_EQ(path.substr(request_.nFileOffset), "old.map");
    EXPECT_EQ(path.substr(request_.nFileExtension), "map");
    EXPECT_EQ(request_.nFilterIndex, 2u);
    EXPECT_EQ(fs::current_path(), fs::canonical(folder_ / "maps"));
}

TEST_F(FileDialog, TheDefaultExtensionIsAddedOnlyToANameWithoutOne) {
    struct Case {
        const char* typed;
        const char* extension;
        const char* expected;
    };
    // The rows cover a missing extension that is filled in, a typed one that wins over the
    // default, and no default at all, where the name stays bare.
    const Case cases[] = {
        {"maps/new", "map", "maps/new.map"},
        {"maps/new.txt", "map", "maps/new.txt"},
        {"maps/new", nullptr, "maps/new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // An accepted run leaves its path in file_, so the pattern is put back for the next row.
        std::strcpy(file_, "*.map");
        const std::string typed = Path(c.typed);
        ASSERT_TRUE(Save(OFN_PATHMUSTEXIST, c.extension, [&] { testing_dialog::AnswerFileDialog(typed); }));
        // The chosen file is never created, and fs::canonical needs an existing path, so only the
        // folder is resolved and the expected name is appended.
        EXPECT_EQ(std::string(file_), (fs::canonical(folder_) / c.expected).string());
    }
}

TEST_F(FileDialog, SavingOverAnExistingFileAsksNothingWithoutTheOverwritePrompt) {
    // The name is typed without its extension and meets the existing old.map only after map is
    // added. The script has a single step, so nothing would answer a second question.
    const std::string chosen = Path("maps/old");
    ASSERT_TRUE(Save(OFN_PATHMUSTEXIST, "map", [&] { testing_dialog::AnswerFileDialog(chosen); }));
    EXPECT_EQ(std::string(file_), (fs::canonical(folder_) / "maps/old.map").string());
}

TEST_F(FileDialog, AMissingFileOrFolderIsRefusedWithAWarningAndTheDialogStays) {
    struct Case {
        DWORD flags;
        const char* typed;
        const char* warning;
    };
    const Case cases[] = {
        {OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, "maps/none.map", "File not found."},
        {OFN_PATHMUSTEXIST, "nowhere/new.map", "Path does not exist."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string typed = Path(c.typed);
        testing_dialog::FileDialogInfo info{};
        bool stillOpen = false;
        request_.Flags = c.flags;
        testing_window::Script script;
        // The first answer is refused, which leaves the dialog open for the second step. That step
        // reads the warning and then cancels, since the call could not return otherwise.
        script.Then([&] { testing_dialog::AnswerFileDialog(typed); });
        script.Then([&] {
            stillOpen = testing_dialog::OpenFileDialog(&info);
            testing_dialog::CancelFileDialog();
        });
        // The row's flags also choose the function: the row with OFN_FILEMUSTEXIST opens, the
        // other saves. The zero result comes from the cancel in the second step.
        const BOOL result = c.flags & OFN_FILEMUSTEXIST ? GetOpenFileNameA(&request_) : GetSaveFileNameA(&request_);
        EXPECT_FALSE(result);
        EXPECT_TRUE(stillOpen);
        EXPECT_NE(info.warning.find(c.warning), std::string::npos) << info.warning;
    }
}

TEST_F(FileDialog, CancellingReturnsZeroAndLeavesEverythingAsItWas) {
    EXPECT_FALSE(Open(OFN_FILEMUSTEXIST, "map", [] { testing_dialog::CancelFileDialog(); }));
    // Zero here tells a cancel from a failure, as both make the call return zero.
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_STREQ(file_, "*.map");
    EXPECT_EQ(fs::current_path(), fs::canonical(folder_));
}

TEST_F(FileDialog, AStructureOfTheWrongSizeIsRefusedWithoutADialog) {
    // No script is set up in this test, so both calls have to return without an answer from
    // anyone.
    request_.lStructSize = 88;
    EXPECT_FALSE(GetOpenFileNameA(&request_));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_STRUCTSIZE));
    EXPECT_FALSE(GetSaveFileNameA(&request_));
}

TEST_F(FileDialog, APathLongerThanTheBufferFailsAndTellsTheSizeNeeded) {
    // The name old.map with its terminator already fills eight bytes, which leaves no room for a
    // folder. Only the stated size shrinks; file_ itself keeps its 260 bytes.
    request_.nMaxFile = 8;
    const std::string chosen = Path("maps/old.map");
    EXPECT_FALSE(Open(OFN_FILEMUSTEXIST, nullptr, [&] { testing_dialog::AnswerFileDialog(chosen); }));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_BUFFERTOOSMALL));
    // On this failure the first two bytes of file_ hold a number in place of text. It counts the
    // terminator, so a path of 30 characters gives 31.
    WORD needed = 0;
    std::memcpy(&needed, file_, sizeof needed);
    EXPECT_EQ(needed, fs::canonical(chosen).string().size() + 1);
}

}  // namespace

// Listing a folder never reads its files: as root, /proc/kmsg can be opened, and a read of it
// waits for the next kernel message.
TEST_F(FileDialog, ListingAFolderWhoseFilesBlockOnReadDoesNotHang) {
    if (::geteuid() != 0 || ::access("/proc/kmsg", R_OK) != 0) GTEST_SKIP() << "needs root to open /proc/kmsg";
    request_.Flags = OFN_PATHMUSTEXIST;
    testing_dialog::FileDialogInfo info{};
    testing_window::Script script;
    // Answering with a folder makes the dialog enter it and stay open, so the second step can read
    // the listing's folder and cancel. ASSERT_TRUE returns from its lambda only, not from the
    // test.
    script.Then([] { ASSERT_TRUE(testing_dialog::AnswerFileDialog("/proc")); }).Then([&] {
        ASSERT_TRUE(testing_dialog::OpenFileDialog(&info));
        testing_dialog::CancelFileDialog();
    });
    EXPECT_FALSE(GetSaveFileNameA(&request_));
    EXPECT_EQ(info.folder, "/proc");
}

// Nothing is remembered between runs: a file dialog leaves no settings in the user's home.
TEST_F(FileDialog, LeavesNoSettingsInTheHomeFolder) {
    const fs::path home = folder_ / "home";
    // With XDG_CONFIG_HOME unset, the usual place for settings is below HOME, so this empty folder
    // would catch them. It lies in the test's folder and goes with it in TearDown.
    fs::create_directories(home);
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    for (BOOL (*run)(LPOPENFILENAMEA) : {GetOpenFileNameA, GetSaveFileNameA}) {
        testing_window::Script script;
        script.Then([] { ASSERT_TRUE(testing_dialog::CancelFileDialog()); });
        EXPECT_FALSE(run(&request_));
    }
    // Even an empty subfolder would make this check fail.
    EXPECT_TRUE(fs::is_empty(home));
}
