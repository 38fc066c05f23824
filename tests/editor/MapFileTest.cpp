// Loading and saving maps and tile sets through the menus in the running editor, with the
// error boxes of failed loads and saves. A failed save leaves the previous file as it was.
#include "EditorFixture.h"

#include "Tool/map/cTileMap.h"
#include "Tool/tiles/cTileSet.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

namespace editor_test {
namespace {

namespace fs = std::filesystem;

using MapFileTest = EditorFixture;

// Directory iteration has no fixed order, so the names are sorted to compare equal to a literal
// list. Subfolders are listed but not entered.
std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(MapFileTest, SaveWritesTheHeaderAndEveryCell) {
    script_.Then([] {
        Map().SetTile(0, 1, 7);
        // The last cell of the 10 x 10 map, index 9 * 10 + 9 = 99. A tile index of 300 does not
        // fit in one byte, so a save that kept only the low byte would write 44 and be caught.
        Map().SetTile(9, 9, 300);
    });
    script_.Then([] { ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_MAP_SAVE)); }).Then([] {
        testing_dialog::FileDialogInfo info;
        ASSERT_TRUE(testing_dialog::OpenFileDialog(&info));
        EXPECT_EQ(info.filters, (std::vector<std::string>{"All Files(*.*)", "Zarn Map File(*.map)"}));
        ASSERT_TRUE(testing_dialog::AnswerFileDialog("saved"));  // the dialog adds ".map"
    });
    script_.Then([this] {
        std::vector<int> cells(100, 0);
        cells[1] = 7;
        cells[99] = 300;
        EXPECT_EQ(ReadBytes(Scratch("saved.map")), MapBytes(10, 10, cells));
        EXPECT_TRUE(testing_window::OpenMessageBoxes().empty());
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

TEST_F(MapFileTest, SavingOverAMapReplacesItAndKeepsItsPermissions) {
    // Group read without any access for others is an unusual mode for a new file, so finding it
    // again after the save shows that the permissions were carried over.
    chmod(Scratch("sample.map").c_str(), 0640);
    ChooseFile(ID_MAP_SAVE, "sample.map");
    script_.Then([this] {
        EXPECT_EQ(ReadBytes(Scratch("sample.map")), MapBytes(10, 10, std::vector<int>(100, 0)));
        struct stat status;
        ASSERT_EQ(stat(Scratch("sample.map").c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0640u);
        // The whole folder is compared, so a temporary file left behind by the save would show up
        // as an extra name.
        EXPECT_EQ(FolderEntries(Scratch(".")),
                  (std::vector<std::string>{"buildings.bmp", "sample.map", "sample.td", "terrain.bmp"}));
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// Root writes through any permission bits, so the write is made to fail for real by a file
// size limit below the map's size: the save stops part-way, as on a full disk.
TEST_F(MapFileTest, FailedSaveKeepsThePreviousFileAndLeavesNoPartialOne) {
    const std::vector<unsigned char> previous = ReadBytes(Scratch("sample.map"));
    // A write beyond the size limit raises SIGXFSZ, whose default action ends the process. With
    // the signal ignored, the write fails with an error instead, which the editor can report as
    // "file too large".
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited;
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Only the soft limit: the hard one could not be raised back without the privilege to.
    script_.Then([&] {
        // The limit holds for every file the process writes, so it is lowered only inside the
        // running script, just before the save.
        rlimit small = {100, unlimited.rlim_max};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_MAP_SAVE));
    })
        .Then([] { ASSERT_TRUE(testing_dialog::AnswerFileDialog("sample.map")); })
        .Then([&] {
            // Lifted before anything is checked, so that later output to files, such as the test's
            // own, is not cut off as well.
            setrlimit(RLIMIT_FSIZE, &unlimited);
            ExpectErrorBox("Map Descripter could not saved.", "sample.map: file too large");
        })
        .Then([&] {
            EXPECT_EQ(ReadBytes(Scratch("sample.map")), previous);
            EXPECT_EQ(FolderEntries(Scratch(".")),
                      (std::vector<std::string>{"buildings.bmp", "sample.map", "sample.td", "terrain.bmp"}));
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

TEST_F(MapFileTest, LoadReplacesTheMapAndItsScrollRanges) {
    std::vector<int> cells(12 * 20);
    // Indices stay within the 128 sample tiles: cell 127 holds 127, cell 128 starts again at 0 and
    // the last, cell 239, holds 111. Rows are 20 cells long, which does not divide 128, so
    // neighbouring rows differ and a mix-up of width and height shows.
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) cells[i] = i % 128;
    WriteBytes(Scratch("wide.map"), MapBytes(20, 12, cells));
    LoadSampleTiles();
    ChooseFile(ID_MAP_LOAD, "wide.map");
    script_.Then([cells] {
        EXPECT_EQ(Map().GetWidth(), 20);
        EXPECT_EQ(Map().GetHeight(), 12);
        EXPECT_EQ(CellIndices(), cells);
        EXPECT_EQ(ScrollBarInfo(MapView(), SB_HORZ).nMax, 20);
        EXPECT_EQ(ScrollBarInfo(MapView(), SB_VERT).nMax, 12);
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

TEST_F(MapFileTest, ShortMapFileLeavesTheMapBeingEdited) {
    std::vector<unsigned char> bytes = MapBytes(20, 20, std::vector<int>(400, 3));
    // The header still promises 20 x 20 cells, but the data ends long before the 400th, so the
    // load fails after a plausible start.
    bytes.resize(50);
    WriteBytes(Scratch("short.map"), bytes);
    std::vector<int> expected(100, 0);
    // Row 2, column 2 of the 10-wide map, index 22. This unsaved edit tells the map being edited
    // from a fresh blank one, which would also be 10 x 10.
    expected[2 * 10 + 2] = 9;
    script_.Then([] { Map().SetTile(2, 2, 9); });
    ChooseFile(ID_MAP_LOAD, "short.map");
    script_.Then([] { ExpectErrorBox("Map could not loaded."); }).Then([expected] {
        EXPECT_EQ(Map().GetWidth(), 10);
        EXPECT_EQ(Map().GetHeight(), 10);
        EXPECT_EQ(CellIndices(), expected);
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

TEST_F(MapFileTest, BadTileDescriptorKeepsTheTilesThatWereThere) {
    WriteBytes(Scratch("bad.td"), {'B', 'o', 'g', 'u', 's', ' ', '=', ' ', '1', '\n'});
    LoadSampleTiles();
    std::uint32_t shown = 0;
    // Taken after the sample tiles are loaded and before the bad file is chosen. The count alone
    // would not reveal tiles replaced by as many others, so a palette pixel is compared too.
    script_.Then([&] { shown = testing_window::ClientPixel(Palette(), 40, 40); });
    ChooseFile(ID_TILE_LOAD, "bad.td");
    script_.Then([] { ExpectErrorBox("Tile Descripter could not loaded."); }).Then([&] {
        EXPECT_EQ(Tiles().GetCount(), 128);
        EXPECT_EQ(testing_window::ClientPixel(Palette(), 40, 40), shown);
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

}  // namespace
}  // namespace editor_test
