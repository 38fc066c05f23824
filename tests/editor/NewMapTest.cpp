// Map > New in the running editor: the question over unsaved changes comes first, a size
// outside 1 to 1024 is refused as a resize is, and the new map is tile 0 and one undo step.
#include "EditorFixture.h"

#include "Tool/map/cTileMap.h"
#include "res/ResourceIds.h"

namespace editor_test {
namespace {

using NewMapTest = EditorFixture;

// Fills in the size dialog and confirms it. The sizes are strings so that a case can type what the
// dialog must refuse. A failed ASSERT leaves only this helper, not the step that called it.
void AnswerNewMap(const std::string& width, const std::string& height) {
    HWND dialog = testing_dialog::OpenDialog();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(testing_dialog::TypeInto(dialog, IDC_NEWMAP_WIDTH, width));
    ASSERT_TRUE(testing_dialog::TypeInto(dialog, IDC_NEWMAP_HEIGHT, height));
    ASSERT_TRUE(testing_dialog::ClickButton(dialog, IDOK));
}

TEST_F(NewMapTest, CancelAtTheQuestionKeepsTheMapAndOpensNoDialog) {
    SelectStampTile();
    // The stamped cell is the unsaved change; without it there would be no question to answer.
    ClickMapCell(0, 0);
    script_.Then([] { ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_MAP_NEW)); })
        .Then([] { AnswerSaveQuestion(IDCANCEL); })
        .Then([] {
            // Looked at a step after the answer, when a size dialog would have opened if Cancel
            // had been ignored.
            EXPECT_EQ(testing_dialog::OpenDialog(), nullptr);
            EXPECT_EQ(Map().CellAt(0, 0)->tileIndex, kStampedTile);
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
    EXPECT_FALSE(script_.RanOut());
}

TEST_F(NewMapTest, NoAtTheQuestionGivesTheNewMapOfTileZeroAsOneUndoStep) {
    // Loading the 40 x 30 sample first gives the undo at the end a size to bring back that differs
    // from both the start map and the new one.
    ChooseFile(ID_MAP_LOAD, "sample.map");
    SelectStampTile();
    ClickMapCell(0, 0);
    script_.Then([] { ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_MAP_NEW)); })
        .Then([] { AnswerSaveQuestion(IDNO); })
        .Then([] { AnswerNewMap("7", "9"); })
        .Then([] {
            ASSERT_EQ(Map().GetWidth(), 7);
            ASSERT_EQ(Map().GetHeight(), 9);
            // Whole cells are compared with a default cell, so anything else a cell holds must
            // have been reset along with its tile index.
            for (int row = 0; row < 9; ++row)
                for (int column = 0; column < 7; ++column) EXPECT_EQ(*Map().CellAt(row, column), cMapCell{});
            char title[64];
            GetWindowTextA(Main(), title, sizeof(title));
            // The loaded map's file name has to be gone from the title, since the new map does not
            // belong to that file.
            EXPECT_STREQ(title, "Zarn Map Editor");
            ASSERT_TRUE(testing_window::TypeKey(MapView(), 'Z', MK_CONTROL));
        })
        .Then([] {
            // A single Ctrl+Z returns both the size and the stamp made just before: the new map is
            // its own step, and the stamp is an earlier one that stays in place.
            EXPECT_EQ(Map().GetWidth(), 40);
            EXPECT_EQ(Map().CellAt(0, 0)->tileIndex, kStampedTile);
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
    EXPECT_FALSE(script_.RanOut());
}

TEST_F(NewMapTest, ASideBeyond1024IsRefusedAndTheMapStays) {
    // Nothing has been changed in this test, so the size dialog follows the menu directly with no
    // question in between.
    script_.Then([] { ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_MAP_NEW)); })
        .Then([] { AnswerNewMap("1025", "9"); })
        .Then([] {
            const std::vector<testing_window::MessageBoxInfo> boxes = testing_window::OpenMessageBoxes();
            // Has to be an ASSERT, as the next line reads the first box.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_NE(boxes[0].text.find("Map cannot be created."), std::string::npos) << boxes[0].text;
            EXPECT_EQ(Map().GetWidth(), 10);
            // The box is answered here so that it is not still standing open when Exit is carried
            // out.
            ASSERT_TRUE(testing_window::AnswerMessageBox(IDOK));
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
    EXPECT_FALSE(script_.RanOut());
}

}  // namespace
}  // namespace editor_test
