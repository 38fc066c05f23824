// Undo and redo in the running editor: a stroke, a resize and a load each one step, redo
// dropped by a new edit, the Edit menu greyed when it can do nothing, the views and the title
// following.
#include "EditorFixture.h"

#include "Tool/map/cTileMap.h"

namespace editor_test {
namespace {

using HistoryTest = EditorFixture;

int Cell(int row, int column) { return Map().CellAt(row, column)->tileIndex; }

// Cells (row, from) to (row, to) hold `index`; the map view shows tile `index` at the first.
void ExpectRow(int row, int from, int to, int index) {
    for (int column = from; column <= to; ++column) EXPECT_EQ(Cell(row, column), index) << "column " << column;
    // Samples one pixel, (3, 5) within the first cell, on an unscrolled view. For row 2 and column
    // 1 that is client point (35, 69), and it must match the same pixel of the tile. This shows
    // that the view was repainted and not just the map changed.
    EXPECT_EQ(testing_window::ClientPixel(MapView(), from * kTile + 3, row * kTile + 5), Expand565(TilePixel(index, 3, 5)));
}

// One way for the user to ask for redo. `redo` is called inside a script step and returns whether
// the input could be given.
struct RedoWay {
    const char* name;
    std::function<bool()> redo;
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter in
// messages.
void PrintTo(const RedoWay& way, std::ostream* out) { *out << way.name; }

class RedoTest : public EditorFixture, public ::testing::WithParamInterface<RedoWay> {};

// One Ctrl+Z has to clear all five cells, which proves that the stroke was recorded as a single
// step. Each key press ends its step, and the result is checked in the next one.
TEST_P(RedoTest, DragStrokeIsUndoneAsOneStepAndRedone) {
    SelectStampTile();
    StrokeAlongRow(2, 1, 5);
    script_.Then([] { ExpectRow(2, 1, 5, kStampedTile); })
        .Then([] { ASSERT_TRUE(testing_window::TypeKey(MapView(), 'Z', MK_CONTROL)); })
        .Then([] {
            ExpectRow(2, 1, 5, 0);
            // The thumbnail shows a cell as its tile's pixel (0, 0). Column 3 of row 2 lies in the
            // middle of the stroke, so this pixel must follow both the undo and the redo.
            EXPECT_EQ(ThumbPixel(3, 2), Expand565(TilePixel(0, 0, 0)));
            ASSERT_TRUE(GetParam().redo());
        })
        .Then([] {
            ExpectRow(2, 1, 5, kStampedTile);
            EXPECT_EQ(ThumbPixel(3, 2), Expand565(TilePixel(kStampedTile, 0, 0)));
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// Runs the test once for each way to redo. The last argument turns `name` into part of the test's
// name, so it may hold letters, digits and underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(
    Ways, RedoTest,
    ::testing::Values(RedoWay{"CtrlY", [] { return testing_window::TypeKey(MapView(), 'Y', MK_CONTROL); }},
                      RedoWay{"CtrlShiftZ", [] { return testing_window::TypeKey(MapView(), 'Z', MK_CONTROL | MK_SHIFT); }},
                      RedoWay{"Menu", [] { return testing_window::ChooseMenu(Main(), "&Edit", "&Redo\tCtrl+Y"); }}),
    [](const ::testing::TestParamInfo<RedoWay>& info) { return std::string(info.param.name); });

TEST_F(HistoryTest, NewEditAfterAnUndoDropsTheRedoSteps) {
    SelectStampTile();
    script_.Then([] {
        // Loading tiles and selecting one are not edits of the map, so there is nothing to undo
        // yet.
        EXPECT_FALSE(testing_window::MenuItemShownEnabled(Main(), ID_EDIT_UNDO));
        EXPECT_FALSE(testing_window::MenuItemShownEnabled(Main(), ID_EDIT_REDO));
    });
    ClickMapCell(1, 1);
    script_.Then([] {
        EXPECT_TRUE(testing_window::MenuItemShownEnabled(Main(), ID_EDIT_UNDO));
        EXPECT_FALSE(testing_window::MenuItemShownEnabled(Main(), ID_EDIT_REDO));
        ASSERT_TRUE(testing_window::ChooseMenu(Main(), "&Edit", "&Undo\tCtrl+Z"));
    });
    script_.Then([] {
        EXPECT_EQ(Cell(1, 1), 0);
        EXPECT_FALSE(testing_window::MenuItemShownEnabled(Main(), ID_EDIT_UNDO));
        EXPECT_TRUE(testing_window::MenuItemShownEnabled(Main(), ID_EDIT_REDO));
    });
    ClickMapCell(3, 3);
    script_.Then([] {
        EXPECT_FALSE(testing_window::MenuItemShownEnabled(Main(), ID_EDIT_REDO));
        // Pressed although Redo is greyed. The key must do nothing, or the click on (1, 1) would
        // come back.
        ASSERT_TRUE(testing_window::TypeKey(MapView(), 'Y', MK_CONTROL));
    })
        .Then([] {
            EXPECT_EQ(Cell(1, 1), 0) << "the undone click is gone for good";
            EXPECT_EQ(Cell(3, 3), kStampedTile);
            ASSERT_TRUE(testing_window::TypeKey(MapView(), 'Z', MK_CONTROL));
        })
        .Then([] { EXPECT_EQ(CellIndices(), std::vector<int>(100, 0)); });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// Three edits are recorded: the click on the 10 x 10 map, the resize to 5 x 20 and the load of the
// 40 x 30 sample. Each undo goes back one of them, and the size shows which map is current.
TEST_F(HistoryTest, ResizeAndLoadAreUndoneToTheMapsTheyReplaced) {
    SelectStampTile();
    ClickMapCell(0, 0);
    ResizeTo("5", "20");
    LoadDiscarding("sample.map");
    auto undo = [] { ASSERT_TRUE(testing_window::TypeKey(MapView(), 'Z', MK_CONTROL)); };
    auto expectSize = [](int width, int height) {
        EXPECT_EQ(Map().GetWidth(), width);
        EXPECT_EQ(Map().GetHeight(), height);
        EXPECT_EQ(ScrollBarInfo(MapView(), SB_VERT).nMax, height) << "the map view's range follows the map";
    };
    // Filled in one step and compared in a later one. The steps hold it and the two helpers by
    // reference, so all three have to live until RunEditor returns.
    std::vector<int> sample;
    script_.Then([&] {
        expectSize(40, 30);
        sample = CellIndices();
        undo();
    })
        .Then([&] {
            expectSize(5, 20);
            EXPECT_EQ(Cell(0, 0), kStampedTile);
            undo();
        })
        .Then([&] {
            expectSize(10, 10);
            EXPECT_EQ(Cell(0, 0), kStampedTile);
            undo();
        })
        .Then([&] {
            EXPECT_EQ(CellIndices(), std::vector<int>(100, 0));
            // Three redos in one step replay the click, the resize and the load, and must end at
            // the loaded map cell for cell.
            for (int i = 0; i < 3; ++i) ASSERT_TRUE(testing_window::TypeKey(MapView(), 'Y', MK_CONTROL));
        })
        .Then([&] {
            expectSize(40, 30);
            EXPECT_EQ(CellIndices(), sample);
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

std::string Title() {
    // Starts zeroed, so a failed call yields an empty title. Longer titles are cut to 299
    // characters.
    char title[300] = {};
    GetWindowTextA(Main(), title, sizeof(title));
    return title;
}

TEST_F(HistoryTest, TitleShowsTheFileAndAMarkWhileItDiffersFromIt) {
    SelectStampTile();
    ClickMapCell(1, 1);
    script_.Then([] { EXPECT_EQ(Title(), "Zarn Map Editor") << "a map that was never saved has no name"; });
    // The name is given without an extension, and the title shows that .map was added.
    ChooseFile(ID_MAP_SAVE, "first");
    script_.Then([] { EXPECT_EQ(Title(), "first.map - Zarn Map Editor"); });
    ClickMapCell(2, 2);
    script_.Then([] {
        EXPECT_EQ(Title(), "first.map* - Zarn Map Editor");
        ASSERT_TRUE(testing_window::TypeKey(MapView(), 'Z', MK_CONTROL));
    })
        .Then([] {
            EXPECT_EQ(Title(), "first.map - Zarn Map Editor") << "undone back to the saved map";
            // This second undo takes back the click at (1, 1), which the saved file contains. The
            // map differs from its file again, so the mark returns.
            ASSERT_TRUE(testing_window::TypeKey(MapView(), 'Z', MK_CONTROL));
        })
        .Then([] { EXPECT_EQ(Title(), "first.map* - Zarn Map Editor") << "undone past the saved map"; });
    // Works because the undo above left the map marked as changed, so the question LoadDiscarding
    // expects does appear.
    LoadDiscarding("sample.map");
    script_.Then([] {
        EXPECT_EQ(Title(), "sample.map - Zarn Map Editor");
        ASSERT_TRUE(testing_window::TypeKey(MapView(), 'Z', MK_CONTROL));
    });
    // Undoing the load restores the file name together with the map. The mark comes back as well,
    // since that map had been undone past its save.
    script_.Then([] { EXPECT_EQ(Title(), "first.map* - Zarn Map Editor") << "undoing the load brings back the map's file"; });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

}  // namespace
}  // namespace editor_test
