// The map view's tools in the running editor: the tool buttons and keys, the Eraser's and the
// Value tool's footprint, the Value tool's fill of an area of equal extra, each stroke one undo
// step, and the cell values overlay.
#include "EditorFixture.h"

#include "Tool/map/cTileMap.h"
#include "app/cBrelAppWindow.h"

namespace editor_test {
namespace {

using ToolsTest = EditorFixture;

int CellX(int column) { return column * kTile + 10; }
int CellY(int row) { return row * kTile + 10; }

constexpr int kToolButtons[] = {ID_TOOL_STAMP, ID_TOOL_ERASER, ID_TOOL_VALUE, ID_TOOL_SELECT};

// The command of the one tool button that shows pressed, or 0.
int PressedButton() {
    int pressed = 0;
    for (int id : kToolButtons) {
        HWND button = GetDlgItem(Main(), id);
        if (button && SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED) pressed = pressed ? -1 : id;
    }
    return pressed;
}

eMapTool Tool() { return MainWindow().GetMapWindow()->GetTool(); }

// The status bar's line after its last "Tool ".
std::string StatusTool() {
    char text[256] = {};
    GetWindowTextA(GetDlgItem(Main(), IDC_STATUS_BAR), text, sizeof(text));
    const std::string line = text;
    const std::size_t at = line.rfind("Tool ");
    return at == std::string::npos ? std::string() : line.substr(at + 5);
}

TEST_F(ToolsTest, KeysAndButtonsChooseTheToolPressItsButtonAndShapeTheCursor) {
    script_.Then([] {
        EXPECT_EQ(Tool(), eMapTool::Stamp);
        EXPECT_EQ(PressedButton(), ID_TOOL_STAMP);
    });
    const struct {
        int key;
        eMapTool tool;
        int button;
        LPCSTR cursor;
        const char* status;
    } keys[] = {{'E', eMapTool::Eraser, ID_TOOL_ERASER, IDC_NO, "Eraser"},
                {'V', eMapTool::Value, ID_TOOL_VALUE, IDC_IBEAM, "Value 0"},
                {'S', eMapTool::Select, ID_TOOL_SELECT, IDC_CROSS, "Select"},
                {'B', eMapTool::Stamp, ID_TOOL_STAMP, IDC_ARROW, "Stamp"}};
    int x = 10;
    for (const auto& key : keys) {
        script_.Then([key] { ASSERT_TRUE(testing_window::TypeKey(MapView(), key.key)); })
            .Then([x = x += 10] { ASSERT_TRUE(testing_window::MoveMouse(MapView(), x, 10)); })
            .Then([key] {
                EXPECT_EQ(Tool(), key.tool);
                EXPECT_EQ(PressedButton(), key.button);
                EXPECT_EQ(GetMenuState(GetMenu(Main()), key.button, MF_BYCOMMAND), MF_CHECKED);
                EXPECT_TRUE(testing_window::ShowsCursor(MapView(), key.cursor));
                EXPECT_EQ(StatusTool(), key.status);
            });
    }
    script_.Then([] { ASSERT_TRUE(testing_dialog::ClickButton(Main(), ID_TOOL_VALUE)); }).Then([] {
        EXPECT_EQ(Tool(), eMapTool::Value);
        EXPECT_EQ(PressedButton(), ID_TOOL_VALUE);
        EXPECT_EQ(GetFocus(), MapView()) << "the keys go back to the map view";
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// A 2 × 2 block in the palette is the footprint of both tools: the Eraser's stroke erases
// under it, the Value tool's writes the brush into the extra and keeps the tiles; each stroke
// is one step of the history.
TEST_F(ToolsTest, EraserAndValueStrokesWriteTheFootprintAsOneUndoStepEach) {
    LoadSampleTiles();
    DragInPalette(5, 5, kPitch + 5, kPitch + 5);
    script_.Then([] {
        Map().CellAt(4, 4)->extra = 5;
        ASSERT_TRUE(testing_window::TypeKey(MapView(), 'E'));
    });
    StrokeAlongRow(4, 4, 5);
    script_.Then([] {
        for (int row = 3; row <= 4; ++row)
            for (int column = 3; column <= 5; ++column)
                EXPECT_EQ(*Map().CellAt(row, column), (cMapCell{0xFFFF, 0})) << row << "," << column;
        EXPECT_EQ(Map().CellAt(5, 4)->tileIndex, 0);
        MainWindow().GetMapWindow()->SetValueBrush(7);
        ASSERT_TRUE(testing_window::TypeKey(MapView(), 'V'));
    });
    ClickMapCell(7, 7);
    script_.Then([] {
        for (int row = 6; row <= 7; ++row)
            for (int column = 6; column <= 7; ++column)
                EXPECT_EQ(*Map().CellAt(row, column), (cMapCell{0, 7})) << row << "," << column;
        ASSERT_TRUE(testing_window::TypeKey(MapView(), 'Z', MK_CONTROL));
    }).Then([] {
        EXPECT_EQ(Map().CellAt(7, 7)->extra, 0);
        EXPECT_EQ(Map().CellAt(4, 4)->tileIndex, 0xFFFF) << "only the last stroke is undone";
        ASSERT_TRUE(testing_window::TypeKey(MapView(), 'Z', MK_CONTROL));
    }).Then([] { EXPECT_EQ(*Map().CellAt(4, 4), (cMapCell{0, 5})); });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// Shift and a click with the Value tool fill the cells of equal extra reached through their
// four neighbours; a diagonal neighbour or another extra stops it, and the tiles stay.
TEST_F(ToolsTest, ShiftClickWithTheValueToolFillsTheAreaOfEqualExtra) {
    LoadSampleTiles();
    script_.Then([] {
        for (int row = 0; row < 10; ++row) Map().CellAt(row, 3)->extra = 2;  // a wall
        Map().CellAt(1, 1)->tileIndex = 9;
        Map().CellAt(0, 4)->extra = 4;
        MainWindow().GetMapWindow()->SetValueBrush(6);
        ASSERT_TRUE(testing_window::TypeKey(MapView(), 'V'));
    }).Then([] {
        ASSERT_TRUE(testing_window::Click(MapView(), CellX(1), CellY(1), testing_window::Button::Left, MK_SHIFT));
    }).Then([] {
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column < 10; ++column) {
                const int expected = column < 3 ? 6 : column == 3 ? 2 : row == 0 && column == 4 ? 4 : 0;
                EXPECT_EQ(Map().CellAt(row, column)->extra, expected) << row << "," << column;
            }
        }
        EXPECT_EQ(Map().CellAt(1, 1)->tileIndex, 9);
        ASSERT_TRUE(testing_window::TypeKey(MapView(), 'Z', MK_CONTROL));
    }).Then([] { EXPECT_EQ(Map().CellAt(9, 0)->extra, 0) << "the fill is one step"; });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

TEST_F(ToolsTest, CtrlEShowsAndHidesTheCellValues) {
    script_.Then([] {
        EXPECT_FALSE(MainWindow().GetMapWindow()->ShowsCellValues());
        ASSERT_TRUE(testing_window::TypeKey(MapView(), 'E', MK_CONTROL));
    }).Then([] {
        EXPECT_TRUE(MainWindow().GetMapWindow()->ShowsCellValues());
        EXPECT_EQ(GetMenuState(GetMenu(Main()), ID_VIEW_CELL_VALUES, MF_BYCOMMAND), MF_CHECKED);
        EXPECT_EQ(Tool(), eMapTool::Stamp) << "Ctrl+E is not the Eraser's key";
        ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_VIEW_CELL_VALUES));
    }).Then([] {
        EXPECT_FALSE(MainWindow().GetMapWindow()->ShowsCellValues());
        EXPECT_EQ(GetMenuState(GetMenu(Main()), ID_VIEW_CELL_VALUES, MF_BYCOMMAND), MF_UNCHECKED);
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

}  // namespace
}  // namespace editor_test
