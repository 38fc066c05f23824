// Map > Recent and Tile > Recent: what loads and saves put there, what the menus show and open,
// Clear List, and the list file, which only a load or save that succeeded writes.
#include "EditorFixture.h"

#include "Tool/map/cTileMap.h"
#include "Tool/tiles/cTileSet.h"
#include "res/MenuIds.h"

#include <cstdlib>
#include <filesystem>

namespace editor_test {
namespace {

namespace fs = std::filesystem;

std::string ListPath() { return std::string(std::getenv("XDG_CONFIG_HOME")) + "/zarn-map-editor/recent"; }

std::string Title() {
    char title[256];
    GetWindowTextA(Main(), title, sizeof(title));
    return title;
}

class RecentFilesTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        std::error_code ignored;
        fs::remove_all(fs::path(ListPath()).parent_path(), ignored);
    }

    // The menu's entries as the menus show them: "&1 <scratch>/name" for each name given.
    std::vector<std::string> Entries(const std::vector<std::string>& names) const {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < names.size(); ++i) {
            std::string text = "&";
            text += std::to_string(i + 1);
            text += ' ';
            texts.push_back(text + Scratch(names[i]));
        }
        if (!names.empty()) texts.push_back("");
        texts.push_back("&Clear List");
        return texts;
    }

    void WriteList(const std::string& text) {
        fs::create_directories(fs::path(ListPath()).parent_path());
        WriteBytes(ListPath(), {text.begin(), text.end()});
    }
};

TEST_F(RecentFilesTest, LoadsAndSavesGoFirstAndTheMenusOpenThem) {
    ChooseFile(ID_MAP_LOAD, "sample.map");
    ChooseFile(ID_MAP_SAVE, "second");
    LoadSampleTiles();
    script_.Then([this] {
        EXPECT_EQ(testing_window::MenuItemTexts(Main(), ID_MAP_RECENT_CLEAR), Entries({"second.map", "sample.map"}));
        EXPECT_EQ(testing_window::MenuItemTexts(Main(), ID_TILE_RECENT_CLEAR), Entries({"sample.td"}));
        EXPECT_EQ(ReadText(ListPath()), "map " + Scratch("second.map") + "\nmap " + Scratch("sample.map") +
                                            "\ntile " + Scratch("sample.td") + "\n");
        ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_MAP_RECENT_FIRST + 1));
    });
    script_.Then([this] {
        EXPECT_EQ(Title(), "sample.map - Zarn Map Editor");
        EXPECT_EQ(testing_window::MenuItemTexts(Main(), ID_MAP_RECENT_CLEAR), Entries({"sample.map", "second.map"}));
        ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_MAP_RECENT_CLEAR));
    });
    script_.Then([this] {
        EXPECT_EQ(testing_window::MenuItemTexts(Main(), ID_MAP_RECENT_CLEAR), Entries({}));
        EXPECT_FALSE(testing_window::MenuItemShownEnabled(Main(), ID_MAP_RECENT_CLEAR));
        EXPECT_EQ(testing_window::MenuItemTexts(Main(), ID_TILE_RECENT_CLEAR), Entries({"sample.td"}));
        EXPECT_EQ(ReadText(ListPath()), "tile " + Scratch("sample.td") + "\n");
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// At start the list shows the files that still exist, the first eight of them.
TEST_F(RecentFilesTest, ShowsTheFirstEightFilesThatStillExist) {
    std::string list = "map " + Scratch("gone.map") + "\n";
    std::vector<std::string> names;
    for (int i = 1; i <= 9; ++i) {
        names.push_back(std::to_string(i) + ".map");
        fs::copy_file(Scratch("sample.map"), Scratch(names.back()));
        list += "map " + Scratch(names.back()) + "\n";
    }
    WriteList(list + "tile " + Scratch("gone.td") + "\nsomething else\n");
    names.pop_back();
    script_.Then([this, names] {
        EXPECT_EQ(testing_window::MenuItemTexts(Main(), ID_MAP_RECENT_CLEAR), Entries(names));
        EXPECT_EQ(testing_window::MenuItemTexts(Main(), ID_TILE_RECENT_CLEAR), Entries({}));
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// A tile set chosen from the list opens as one opened by name: its folder becomes the current
// directory, where its pictures are found. A file gone since gets the load's box and leaves.
TEST_F(RecentFilesTest, TileSetsOpenFromTheirFolderAndGoneFilesLeave) {
    fs::create_directory(Scratch("set"));
    fs::copy_file(Scratch("terrain.bmp"), Scratch("set/own.bmp"));
    const std::string descriptor = "PictureCount = 1\nPicture[0] = own.bmp\n";
    WriteBytes(Scratch("set/own.td"), {descriptor.begin(), descriptor.end()});
    fs::copy_file(Scratch("sample.map"), Scratch("soon gone.map"));
    WriteList("map " + Scratch("soon gone.map") + "\ntile " + Scratch("set/own.td") + "\n");
    script_.Then([] { ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_TILE_RECENT_FIRST)); });
    script_.Then([this] {
        EXPECT_EQ(Tiles().GetCount(), 64);
        EXPECT_TRUE(fs::equivalent(fs::current_path(), Scratch("set")));
        fs::remove(Scratch("soon gone.map"));
        ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_MAP_RECENT_FIRST));
    });
    script_.Then([] { ExpectErrorBox("Map could not loaded."); });
    script_.Then([this] {
        EXPECT_EQ(Map().GetWidth(), 10);
        EXPECT_EQ(testing_window::MenuItemTexts(Main(), ID_MAP_RECENT_CLEAR), Entries({}));
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// Opening dialogs and cancelling them, and loads that fail, write nothing.
TEST_F(RecentFilesTest, NothingIsWrittenWithoutALoadOrSaveThatSucceeded) {
    script_.Then([] { ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_MAP_LOAD)); })
        .Then([] { ASSERT_TRUE(testing_dialog::CancelFileDialog()); });
    ChooseFile(ID_TILE_LOAD, "sample.map");
    script_.Then([] { ExpectErrorBox("Tile Descripter could not loaded."); });
    script_.Then([] { EXPECT_FALSE(fs::exists(fs::path(ListPath()).parent_path())); });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

}  // namespace
}  // namespace editor_test
