// Regions of the map in the running editor: cells taken with a right drag as the stamp, the
// rectangle selection with Ctrl and a left drag, and the Edit menu's Cut, Copy, Paste, Delete
// and Select All through the clipboard.
#include "EditorFixture.h"

#include "Tool/map/cTileMap.h"
#include "res/MenuIds.h"
#include "support/TestRects.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace editor_test {
namespace {

using testing_window::Button;

// The type Cut must put on the clipboard beside the text, and the one the malformed cells below
// arrive under.
constexpr char kCellsType[] = "application/x-zarn-map-cells";
// What Cut and Delete leave in a cell: the extra goes to 0 along with the tile, so comparisons
// with it check both.
constexpr cMapCell kErased{0xFFFF, 0};

// A client x 10 pixels inside the cell's left edge. Scrolling is not allowed for, so the view must
// stand at its origin.
int CellX(int column) { return column * kTile + 10; }
int CellY(int row) { return row * kTile + 10; }

// Cells with tiles of no palette block and extras: (row, column) holds tile 40 + 10 × row +
// column and extra 100 + that tile.
cMapCell Mixed(int row, int column) {
    // Row 2, column 3 gives tile 63 and extra 163. With rows and columns from 0 to 9 the tiles run
    // from 40 to 139 without repeats, so a cell that lands in the wrong place shows.
    const auto tile = static_cast<std::uint16_t>(40 + 10 * row + column);
    return cMapCell{tile, static_cast<std::uint16_t>(100 + tile)};
}

// Fills a 10 × 10 map directly, not through an editing command, so an undo in these tests comes
// back to this layout. It needs the running editor's map, so the tests call it inside a script
// step.
void LayMixedCells() {
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 10; ++column) Map().SetCell(row, column, Mixed(row, column));
}

// A drag in the map view with a button from one cell to another, one move a cell, the keys
// held throughout.
void DragCells(testing_window::Script& script, Button button, DWORD keys, int fromRow, int fromColumn, int toRow,
               int toColumn) {
    // Moves during the drag report the button as held. The press and the release name it
    // separately and pass only the keys.
    const DWORD held = keys | (button == Button::Left ? MK_LBUTTON : MK_RBUTTON);
    // The steps run later, under RunEditor, when this function has returned, so they capture by
    // copy. The path goes along the starting row first and then down: from (1, 1) to (2, 3) it
    // turns at (1, 3).
    script.Then([=] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(fromColumn), CellY(fromRow), keys)); })
        .Then([=] { ASSERT_TRUE(testing_window::PressMouse(MapView(), CellX(fromColumn), CellY(fromRow), button, keys)); })
        .Then([=] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(toColumn), CellY(fromRow), held)); })
        .Then([=] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), CellX(toColumn), CellY(toRow), held)); })
        .Then([=] { ASSERT_TRUE(testing_window::ReleaseMouse(MapView(), CellX(toColumn), CellY(toRow), button, keys)); });
}

class RegionTest : public EditorFixture {
protected:
    // Cells left on the clipboard would enable Paste in the next test, and the cut test begins by
    // expecting it greyed.
    void TearDown() override {
        QGuiApplication::clipboard()->clear();
        EditorFixture::TearDown();
    }
};

TEST_F(RegionTest, RightDragMakesMixedCellsTheStampWithTheirExtras) {
    SelectStampTile();
    script_.Then([] { LayMixedCells(); });
    DragCells(script_, Button::Right, 0, 1, 1, 2, 3);  // 3 × 2 cells
    // The cells taken are tiles 51 to 53 over 61 to 63. One palette row down is 16 tiles on, as 17
    // and 33 in the next test show, so these match no block and the palette's selection is empty.
    script_.Then([] { test_support::ExpectRect(Selection(), 0, 0, 0, 0); });
    ClickMapCell(6, 6);  // the block centred: rows 5-6, columns 5-7
    script_.Then([] {
        // Whole cells are compared, so the extras must come along: cell (6, 7) gets tile 63 and
        // extra 163 from (2, 3).
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 3; ++j) EXPECT_EQ(*Map().CellAt(5 + i, 5 + j), Mixed(1 + i, 1 + j)) << i << "," << j;
        // The cells just left of the block and just below it keep their own contents.
        EXPECT_EQ(*Map().CellAt(5, 4), Mixed(5, 4));
        EXPECT_EQ(*Map().CellAt(7, 6), Mixed(7, 6));
    });
    // A click in the palette makes its blocks the stamp again: a tile alone, the extra kept.
    DragInPalette(4 * kPitch + 5, kPitch + 5, 4 * kPitch + 5, kPitch + 5);
    ClickMapCell(0, 0);
    // Unlike cells taken from the map, a palette tile replaces only the tile: the 40 goes and the
    // extra, 140, stays.
    script_.Then([] { EXPECT_EQ(*Map().CellAt(0, 0), (cMapCell{kStampedTile, Mixed(0, 0).extra})); });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

TEST_F(RegionTest, RightDragOverAPaletteBlockShowsItAndStampsWholeCells) {
    LoadSampleTiles();
    script_.Then([] {
        // Neighbours in the palette: 17 and 18 lie in row 1, columns 1 and 2, and 33 and 34 right
        // under them. The extras differ by row, 9 above and 10 below.
        const int tiles[2][2] = {{17, 18}, {33, 34}};
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                Map().SetCell(2 + i, 2 + j, cMapCell{static_cast<std::uint16_t>(tiles[i][j]), static_cast<std::uint16_t>(9 + i)});
    });
    DragCells(script_, Button::Right, 0, 2, 2, 3, 3);
    // Left, top, right and bottom in palette tiles, the last two exclusive: columns 1 to 2, rows 1
    // to 2.
    script_.Then([] { test_support::ExpectRect(Selection(), 1, 1, 3, 3); });
    ClickMapCell(7, 7);
    script_.Then([] {
        // The extras 9 and 10 show that the stamp is still the map's cells, although the palette
        // could show their tiles as a block.
        EXPECT_EQ(*Map().CellAt(6, 6), (cMapCell{17, 9}));
        EXPECT_EQ(*Map().CellAt(7, 7), (cMapCell{34, 10}));
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

TEST_F(RegionTest, CutMovedByPasteAndTwoUndosRestoreTheMap) {
    SelectStampTile();
    script_.Then([] {
        LayMixedCells();
        EXPECT_FALSE(testing_window::MenuItemShownEnabled(Main(), ID_EDIT_PASTE)) << "no cells on the clipboard";
    });
    // With Ctrl the left drag selects cells instead of stamping them, and the selection is what
    // Cut works on.
    DragCells(script_, Button::Left, MK_CONTROL, 1, 1, 2, 2);
    script_.Then([] { ASSERT_TRUE(testing_window::TypeKey(MapView(), 'X', MK_CONTROL)); })
        .Then([] {
            for (int row = 1; row <= 2; ++row)
                for (int column = 1; column <= 2; ++column) EXPECT_EQ(*Map().CellAt(row, column), kErased);
            // The text has a line for each row with commas between the tiles, 51 being 40 + 10 +
            // 1. It leaves out the extras.
            EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "51,52\n61,62\n");
            EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(kCellsType));
            EXPECT_TRUE(testing_window::MenuItemShownEnabled(Main(), ID_EDIT_PASTE));
        })
        .Then([] { ASSERT_TRUE(testing_window::TypeKey(MapView(), 'V', MK_CONTROL)); });
    // Ctrl+V only makes the cells the stamp; this click lays them on the map. That is why two
    // undos are enough below, one for the click and one for the cut.
    ClickMapCell(6, 6);  // a 2 × 2 block: rows 5-6, columns 5-6
    script_.Then([] {
        EXPECT_EQ(*Map().CellAt(5, 5), Mixed(1, 1));
        EXPECT_EQ(*Map().CellAt(6, 6), Mixed(2, 2));
    })
        .Then([] { ASSERT_TRUE(testing_window::TypeKey(MapView(), 'Z', MK_CONTROL)); })
        .Then([] {
            // The first undo takes back the stamped block only; the cut cells are still erased.
            EXPECT_EQ(*Map().CellAt(5, 5), Mixed(5, 5));
            EXPECT_EQ(*Map().CellAt(1, 1), kErased);
        })
        .Then([] { ASSERT_TRUE(testing_window::TypeKey(MapView(), 'Z', MK_CONTROL)); })
        .Then([] {
            // The second undo brings back the cut cells, so the entire map is as it was laid,
            // extras included.
            for (int row = 0; row < 10; ++row)
                for (int column = 0; column < 10; ++column) EXPECT_EQ(*Map().CellAt(row, column), Mixed(row, column));
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

TEST_F(RegionTest, SelectAllThenDeleteErasesAndEscapeGreysTheCommands) {
    LoadSampleTiles();
    script_.Then([] { LayMixedCells(); })
        .Then([] {
            // Without a selection these three have nothing to work on, while Select All needs
            // none.
            for (UINT command : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_DELETE})
                EXPECT_FALSE(testing_window::MenuItemShownEnabled(Main(), command)) << command;
            EXPECT_TRUE(testing_window::MenuItemShownEnabled(Main(), ID_EDIT_SELECT_ALL));
        })
        .Then([] { ASSERT_TRUE(testing_window::TypeKey(MapView(), 'A', MK_CONTROL)); })
        .Then([] {
            for (UINT command : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_DELETE})
                EXPECT_TRUE(testing_window::MenuItemShownEnabled(Main(), command)) << command;
        })
        .Then([] { ASSERT_TRUE(testing_window::TypeKey(MapView(), VK_DELETE)); })
        .Then([] {
            // Every cell is checked, the last row and column too, where a selection one cell short
            // would show.
            for (int row = 0; row < 10; ++row)
                for (int column = 0; column < 10; ++column) EXPECT_EQ(*Map().CellAt(row, column), kErased);
        })
        .Then([] { ASSERT_TRUE(testing_window::TypeKey(MapView(), VK_ESCAPE)); })
        .Then([] { EXPECT_FALSE(testing_window::MenuItemShownEnabled(Main(), ID_EDIT_DELETE)); })
        .Then([] { ASSERT_TRUE(testing_window::TypeKey(MapView(), 'Z', MK_CONTROL)); })
        .Then([] { EXPECT_EQ(*Map().CellAt(9, 9), Mixed(9, 9)) << "the delete was one step"; });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

TEST_F(RegionTest, SelectionOutlineShowsOverTheTilesAndFollowsScrolling) {
    LoadSampleTiles();
    // The map must be wider than the view, or the scroll bar would have nowhere to go.
    ResizeTo("40", "30");
    DragCells(script_, Button::Left, MK_CONTROL, 1, 1, 2, 2);
    script_.Then([] {
        // White outside a black line on the selection's edge; the tiles inside show.
        EXPECT_EQ(testing_window::ClientPixel(MapView(), kTile, kTile + 10), 0xFFFFFFu);
        EXPECT_EQ(testing_window::ClientPixel(MapView(), kTile + 1, kTile + 10), 0u);
        // The selection covers columns 1 and 2, so its right edge is the last pixel before column
        // 3.
        EXPECT_EQ(testing_window::ClientPixel(MapView(), 3 * kTile - 1, 2 * kTile), 0xFFFFFFu);
        EXPECT_EQ(testing_window::ClientPixel(MapView(), kTile + 10, kTile + 10), Expand565(TilePixel(0, 10, 10)));
    })
        .Then([] { ASSERT_TRUE(testing_window::ClickScrollBar(MapView(), SB_HORZ, testing_window::ScrollPart::LineDown)); })
        .Then([] {
            // One line scrolls by one tile, so the outline's left edge moves from kTile to 0. At
            // kTile now stands the first pixel of column 2, which is inside the selection and so
            // shows its tile with no line over it.
            EXPECT_EQ(testing_window::ClientPixel(MapView(), 0, kTile + 10), 0xFFFFFFu);
            EXPECT_EQ(testing_window::ClientPixel(MapView(), kTile, kTile + 10), Expand565(TilePixel(0, 0, 10)));
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// Cells on the clipboard that are no block: nothing changes, the palette's tile stays the stamp.
TEST_F(RegionTest, MalformedClipboardCellsAreRefused) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The lengths are given because the data holds zero bytes; without them QByteArray would end
    // each string at the first one.
    const std::vector<Case> cases = {
        {"short", QByteArray("\x02\x00", 2)},
        {"zero sides", QByteArray("\x00\x00\x03\x00\x01\x00\x00\x00", 8)},
        {"huge sides", QByteArray("\xFF\xFF\xFF\xFF\x01\x00\x00\x00", 8)},
        {"cells short", QByteArray("\x02\x00\x02\x00\x01\x00\x00\x00\x01\x00\x00\x00", 12)},
    };
    SelectStampTile();
    script_.Then([] { LayMixedCells(); });
    for (const Case& c : cases) {
        script_.Then([c] {
            // The clipboard takes ownership of the data, so the test must not delete it.
            auto* data = new QMimeData;
            data->setData(kCellsType, c.bytes);
            QGuiApplication::clipboard()->setMimeData(data);
            // The type alone enables the command. The contents are judged only when the paste is
            // carried out.
            EXPECT_TRUE(testing_window::MenuItemShownEnabled(Main(), ID_EDIT_PASTE)) << "cells of another program";
            ASSERT_TRUE(testing_window::TypeKey(MapView(), 'V', MK_CONTROL));
        })
            .Then([c] {
                SCOPED_TRACE(c.name);
                // The palette still has its one tile selected, in column 4 of row 1, so the
                // refused paste did not replace the stamp.
                test_support::ExpectRect(Selection(), 4, 1, 5, 2);
                EXPECT_EQ(*Map().CellAt(4, 4), Mixed(4, 4));
            });
    }
    ClickMapCell(4, 4);
    // Cell (4, 4) held tile 84 and extra 184. Only the tile changes, as with a stamp from the
    // palette, after all four refusals.
    script_.Then([] { EXPECT_EQ(*Map().CellAt(4, 4), (cMapCell{kStampedTile, Mixed(4, 4).extra})); });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

}  // namespace
}  // namespace editor_test
