// The main window in the running editor: the resize dialog, commands that do nothing, and
// both ways of ending the program.
#include "EditorFixture.h"

#include "Tool/graphics/cDisplay.h"
#include "Tool/map/cTileMap.h"

namespace editor_test {
namespace {

using MainWindowTest = EditorFixture;

// Steps queued on script_ run inside RunEditor, so Exit comes last. Cell (9, 4), row first, lies
// in the old map's last row and the last column that survives. In a row-by-row array it moves from
// 9 * 10 + 4 = 94 to 9 * 5 + 4 = 49, so a copy that ignores the new width would lose it.
TEST_F(MainWindowTest, ResizeKeepsTheTopLeftCells) {
    script_.Then([] { Map().SetTile(9, 4, 11); });
    ResizeTo("5", "20");
    script_.Then([] {
        EXPECT_EQ(Map().GetWidth(), 5);
        EXPECT_EQ(Map().GetHeight(), 20);
        EXPECT_EQ(Map().CellAt(9, 4)->tileIndex, 11);
        EXPECT_TRUE(testing_window::OpenMessageBoxes().empty());
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// Only the width is out of range, yet the height must stay 10 too: a refused size is not applied
// in part.
TEST_F(MainWindowTest, RefusedSizeShowsAnErrorAndKeepsTheMap) {
    ResizeTo("0", "20");
    script_.Then([] { ExpectErrorBox("Map cannot be resized."); }).Then([] {
        EXPECT_EQ(Map().GetWidth(), 10);
        EXPECT_EQ(Map().GetHeight(), 10);
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

TEST_F(MainWindowTest, CommandsFromAcceleratorsAndUnusedEntriesDoNothing) {
    script_.Then([] {
        // A high word of 1 marks an accelerator and 0 a menu entry, so this command is ignored for
        // its source alone.
        SendMessageA(Main(), WM_COMMAND, MAKEWPARAM(ID_MAP_RESIZE, 1), 0);
        SendMessageA(Main(), WM_COMMAND, MAKEWPARAM(ID_MAP_PROPERTIES, 0), 0);
        SendMessageA(Main(), WM_COMMAND, MAKEWPARAM(ID_TILE_SAVE, 0), 0);
        SendMessageA(Main(), WM_COMMAND, MAKEWPARAM(ID_HELP_ABOUT + 1, 0), 0);  // no entry has it
    }).Then([] {
        EXPECT_EQ(testing_dialog::OpenDialog(), nullptr);
        EXPECT_TRUE(testing_window::OpenMessageBoxes().empty());
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct Road {
    const char* name;
    bool closeBox;
};

void PrintTo(const Road& road, std::ostream* out) { *out << road.name; }

class ShutdownTest : public EditorFixture, public ::testing::WithParamInterface<Road> {};

TEST_P(ShutdownTest, EndsWithCodeZeroAndEverythingReleased) {
    // Filled by reference while the windows still exist, so that the handles can be checked after
    // RunEditor has returned.
    HWND views[3] = {};
    script_.Then([&] {
        views[0] = MapView();
        views[1] = Palette();
        views[2] = Thumb();
        // This step ends the program itself, so no Exit is queued.
        if (GetParam().closeBox)
            ASSERT_TRUE(testing_window::CloseWithCloseBox(Main()));
        else
            ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_APP_EXIT));
    });
    EXPECT_EQ(RunEditor(), 0);
    EXPECT_FALSE(script_.RanOut());
    for (HWND view : views) EXPECT_FALSE(IsWindow(view));
    EXPECT_EQ(Main(), nullptr);
    EXPECT_EQ(g_Display.GetDirectDraw(), nullptr);
    EXPECT_EQ(g_Display.GetBackBuffer().GetSurface(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Roads, ShutdownTest, ::testing::Values(Road{"Exit", false}, Road{"CloseBox", true}),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace editor_test
