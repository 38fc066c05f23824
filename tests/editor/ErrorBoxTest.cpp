// The error boxes' second line in the running editor: under the box's own text, the file's
// name and why it did not load, in the words zarnmap uses too; the resize refusal names the
// allowed range. A named pipe or a device chosen as a file gets its box at once.
#include "EditorFixture.h"

#include "app/BoxText.h"
#include "Tool/map/cTileMap.h"
#include "Tool/tiles/cTileSet.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace editor_test {
namespace {

using ErrorBoxTest = EditorFixture;

// Control numbers of the resize dialog's width and height fields.
constexpr int kResizeWidth = 1002;
constexpr int kResizeHeight = 1003;

// Holds the characters alone, without a closing null, so the files written from it contain exactly
// the text.
std::vector<unsigned char> Text(const std::string& text) { return {text.begin(), text.end()}; }

struct BadLoad {
    UINT command;
    const char* file;  // as chosen in the dialog
    const char* firstLine;
    const char* secondLine;
};

TEST_F(ErrorBoxTest, EachRefusedLoadSaysWhichFileAndWhy) {
    std::vector<unsigned char> cells = MapBytes(10, 10, std::vector<int>(100, 1));
    // A 10 x 10 map takes 4 header bytes and 100 * 4 = 400 cell bytes. Cutting the file to 403
    // leaves it one cell byte short.
    cells.resize(4 + 399);
    WriteBytes(Scratch("short.map"), cells);
    WriteBytes(Scratch("three.map"), {1, 0, 1});
    // The header is two 16-bit numbers with the low byte first, so these bytes say width 4 and
    // height 0.
    WriteBytes(Scratch("flat.map"), {4, 0, 0, 0});
    WriteBytes(Scratch("gone.td"), Text("PictureCount = 2\nPicture[0] = buildings.bmp\nPicture[1] = terrain.bmp\n"));
    WriteBytes(Scratch("bogus.td"), Text("? a comment\nBogus = 1\n"));
    // A count of 1 allows just picture 0. The bitmap named here is missing too, but the expected
    // message is about the number.
    WriteBytes(Scratch("late.td"), Text("PictureCount = 1\nPicture[3] = terrain.bmp\n"));
    WriteBytes(Scratch("folder.td"), Text("PictureCount = 1\nPicture[0] = /\n"));
    WriteBytes(Scratch("empty.td"), Text("? nothing\n"));
    ASSERT_EQ(symlink("/dev/zero", Scratch("zero.map").c_str()), 0);
    // Files are prepared right here, before RunEditor, so every load below already finds
    // terrain.bmp gone.
    std::rename(Scratch("terrain.bmp").c_str(), Scratch("terrain-moved.bmp").c_str());
    const char* mapBox = "Map could not loaded.";
    const char* tileBox = "Tile Descripter could not loaded.";
    const BadLoad cases[] = {
        {ID_MAP_LOAD, "short.map", mapBox, "short.map: the file holds 399 of the 400 cell bytes a 10 x 10 map needs"},
        {ID_MAP_LOAD, "three.map", mapBox, "three.map: the file holds 3 bytes, fewer than the 4 of a map's header"},
        {ID_MAP_LOAD, "flat.map", mapBox, "flat.map: the header gives a 4 x 0 map, and a side of 0 is not a map"},
        {ID_MAP_LOAD, "zero.map", mapBox, "zero.map: a device, not a file"},
        {ID_TILE_LOAD, "gone.td", tileBox, "gone.td: terrain.bmp, named on line 3, could not be read: no such file"},
        {ID_TILE_LOAD, "bogus.td", tileBox, "bogus.td: line 2: 'Bogus' is not a command of a tile descriptor"},
        {ID_TILE_LOAD, "late.td", tileBox, "late.td: line 2: picture 3 is outside 0 to 0"},
        {ID_TILE_LOAD, "folder.td", tileBox, "folder.td: /, named on line 2, could not be read: a folder, not a file"},
        {ID_TILE_LOAD, "empty.td", tileBox,
         "empty.td: no pictures: the descriptor has no PictureCount line, or a count of 0"},
        {ID_TILE_LOAD, "/dev/null", tileBox, "null: a device, not a file"},
    };
    // All cases share one run of the editor. Each box is answered in the step after its load,
    // because the next case starts from the menu again.
    for (const BadLoad& bad : cases) {
        ChooseFile(bad.command, bad.file);
        script_.Then([bad] {
            // Set inside the step, since the loop is long over when the step runs and a trace set
            // outside would be gone.
            SCOPED_TRACE(bad.file);
            ExpectErrorBox(bad.firstLine, bad.secondLine);
        });
    }
    // After all the refusals the editor still has the 10-cell-wide map it started with and no
    // tiles.
    script_.Then([] {
        EXPECT_EQ(Map().GetWidth(), 10);
        EXPECT_EQ(Tiles().GetCount(), 0);
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

TEST_F(ErrorBoxTest, ARefusedResizeNamesTheAllowedRange) {
    const struct {
        const char* width;
        const char* height;
        const char* secondLine;
    } cases[] = {
        {"0", "20", "the width must be 1 to 1024"},
        {"1025", "20", "the width must be 1 to 1024"},
        {"20", "0", "the height must be 1 to 1024"},
        {"1024", "2000", "the height must be 1 to 1024"},
    };
    // The last case pairs 1024 with 2000 and expects the complaint about the height, which shows
    // that 1024 itself is allowed. The dialog closes with OK in each case, and the refusal comes
    // afterwards in a box of its own.
    for (const auto& c : cases) {
        script_.Then([] { ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_MAP_RESIZE)); })
            .Then([c] {
                HWND dialog = testing_dialog::OpenDialog();
                ASSERT_NE(dialog, nullptr);
                ASSERT_TRUE(testing_dialog::TypeInto(dialog, kResizeWidth, c.width));
                ASSERT_TRUE(testing_dialog::TypeInto(dialog, kResizeHeight, c.height));
                ASSERT_TRUE(testing_dialog::ClickButton(dialog, IDOK));
            })
            .Then([c] { ExpectErrorBox("Map cannot be resized.", c.secondLine); });
    }
    script_.Then([] { EXPECT_EQ(Map().GetWidth(), 10); });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// Should opening the pipe wait for a writer, the guard below opens one after a while, so the
// test fails instead of hanging; it also stands in for the writer should the load wait for data.
class PipeGuard {
public:
    // The thread starts inside the initialiser list and reads the other members at once. They are
    // declared before thread_ and so are initialised before it; keep thread_ last.
    explicit PipeGuard(std::string path) : path_(std::move(path)), thread_([this] { Watch(); }) {}
    ~PipeGuard() {
        // Setting the flag before the join lets the watcher leave its loop at its next look, at
        // most about a tenth of a second later.
        done_ = true;
        thread_.join();
    }
    bool HadToUnblock() const { return unblocked_; }

private:
    void Watch() {
        // Waits up to 100 * 100 ms, ten seconds, in short naps so that it notices done_ early.
        for (int i = 0; i < 100 && !done_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (done_) return;
        unblocked_ = true;
        // Opening the write end releases a reader that is blocked in its own open. Closing it
        // again without writing gives that reader an end of file.
        const int writer = open(path_.c_str(), O_WRONLY);
        if (writer >= 0) close(writer);
    }

    std::string path_;
    // Atomic because the test's thread and the watcher both use the flags without a lock.
    std::atomic<bool> done_{false};
    std::atomic<bool> unblocked_{false};
    std::thread thread_;
};

TEST_F(ErrorBoxTest, ANamedPipeIsRefusedAtOnceAsMapDescriptorAndBitmap) {
    ASSERT_EQ(mkfifo(Scratch("pipe").c_str(), 0600), 0);
    // The link's target is relative to the link's own folder. It gives the pipe a .map name, while
    // the descriptor load picks the pipe directly and piped.td reaches it as a picture.
    ASSERT_EQ(symlink("pipe", Scratch("pipe.map").c_str()), 0);
    WriteBytes(Scratch("piped.td"), Text("PictureCount = 1\nPicture[0] = pipe\n"));
    PipeGuard guard(Scratch("pipe"));
    ChooseFile(ID_MAP_LOAD, "pipe.map");
    script_.Then([] { ExpectErrorBox("Map could not loaded.", "pipe.map: a named pipe, not a file"); });
    ChooseFile(ID_TILE_LOAD, "pipe");
    script_.Then([] { ExpectErrorBox("Tile Descripter could not loaded.", "pipe: a named pipe, not a file"); });
    ChooseFile(ID_TILE_LOAD, "piped.td");
    script_.Then([] {
        ExpectErrorBox("Tile Descripter could not loaded.",
                       "piped.td: pipe, named on line 2, could not be read: a named pipe, not a file");
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
    // Asked after the run, when all three loads are over. The flag is set before the watcher opens
    // the pipe, so a load that it had to release is sure to be noticed.
    EXPECT_FALSE(guard.HadToUnblock()) << "a load waited on the pipe";
}

// File names reach the boxes in the boxes' code page. (The scripted user cannot type a
// non-ASCII name into the file dialog, so the conversion is checked on its own.)
TEST(BoxText, FileNamesTurnFromTheFileSystemsUtf8IntoTheBoxesCodePage) {
    // Plain ASCII stays as it is. Each Korean syllable goes from three UTF-8 bytes to two in the
    // code page. An accented letter that the code page lacks falls back to its base letter, and
    // bytes that are not valid UTF-8 pass through unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"short.map: the file holds 3 bytes", "short.map: the file holds 3 bytes"},
        {"\xEC\xA7\x80\xEB\x8F\x84.map: no such file", "\xC1\xF6\xB5\xB5.map: no such file"},
        {"caf\xC3\xA9.td: no such file", "cafe.td: no such file"},
        {"caf\xE9.td: not UTF-8", "caf\xE9.td: not UTF-8"},
    };
    for (const auto& [fileSystem, box] : cases) EXPECT_EQ(ToBoxText(fileSystem), box) << fileSystem;
}

}  // namespace
}  // namespace editor_test
