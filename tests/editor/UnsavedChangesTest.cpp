// The question before unsaved changes are thrown away, in the running editor: every way out
// with every answer, a save that fails or is cancelled at the question, Map > Load, and a
// clean map that ends at once.
#include "EditorFixture.h"

#include "Tool/map/cTileMap.h"

#include <filesystem>

namespace editor_test {
namespace {

namespace fs = std::filesystem;

using UnsavedChangesTest = EditorFixture;

// One way to leave the editor. `leave` returns whether the input could be delivered, which the
// test asserts, and `name` becomes the first half of the generated test's name.
struct Road {
    const char* name;
    std::function<bool()> leave;
};

// The lambdas look up the window when they are called, not when this array is initialised, so the
// table can exist before any editor runs.
const Road kRoads[] = {
    {"ExitMenu", [] { return testing_window::ChooseMenu(Main(), ID_APP_EXIT); }},
    {"CloseBox", [] { return testing_window::CloseWithCloseBox(Main()); }},
    {"CtrlQ", [] { return testing_window::TypeKey(MapView(), 'Q', MK_CONTROL); }},
};

struct Answer {
    const char* name;
    int button;
};

const Answer kAnswers[] = {{"Yes", IDYES}, {"No", IDNO}, {"Cancel", IDCANCEL}};

// Each case pairs one road with one answer, so three roads and three answers give nine runs.
class LeaveTest : public EditorFixture, public ::testing::WithParamInterface<std::tuple<Road, Answer>> {};

// The map came from sample.map, so Yes saves there without a dialog.
TEST_P(LeaveTest, ModifiedMapAsksAndTheAnswerDecides) {
    // The script's lambdas copy these bindings through init captures, because the steps are queued
    // here and run later, inside RunEditor().
    const auto [road, answer] = GetParam();
    // Read before the editor starts, so that No and Cancel can be checked against the file byte
    // for byte.
    const std::vector<unsigned char> original = ReadBytes(Scratch("sample.map"));
    ChooseFile(ID_MAP_LOAD, "sample.map");
    SelectStampTile();
    ClickMapCell(0, 0);
    script_.Then([road = road] { ASSERT_TRUE(road.leave()); }).Then([answer = answer] { AnswerSaveQuestion(answer.button); });
    // After Cancel the editor is still running, so this case alone needs Exit() to end the run.
    // With Yes or No the road itself must end it.
    if (answer.button == IDCANCEL) {
        script_.Then([] {
            EXPECT_TRUE(IsWindow(Main())) << "Cancel keeps the editor open";
            EXPECT_TRUE(testing_window::OpenMessageBoxes().empty());
            EXPECT_EQ(Map().CellAt(0, 0)->tileIndex, kStampedTile);
        });
        Exit();
    }
    EXPECT_EQ(RunEditor(), 0);
    EXPECT_FALSE(script_.RanOut());
    const std::vector<unsigned char> saved = ReadBytes(Scratch("sample.map"));
    if (answer.button == IDYES) {
        ASSERT_GE(saved.size(), 6u);
        // The first cell's tile index follows four bytes of header, low byte first: bytes 0x21
        // 0x01 would read as 0x121. The size check above keeps both reads in range.
        EXPECT_EQ(saved[4] | saved[5] << 8, kStampedTile);
    } else {
        EXPECT_EQ(saved, original);
    }
}

// The names are joined without a separator, as in "ExitMenuYes", since gtest takes only letters,
// digits and underscores there and needs each name to be unique.
INSTANTIATE_TEST_SUITE_P(RoadsAndAnswers, LeaveTest, ::testing::Combine(::testing::ValuesIn(kRoads), ::testing::ValuesIn(kAnswers)),
                         [](const ::testing::TestParamInfo<std::tuple<Road, Answer>>& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

TEST_F(UnsavedChangesTest, YesForAMapWithoutAFileAsksForOneAndCancellingThatStays) {
    SelectStampTile();
    ClickMapCell(1, 1);
    script_.Then([] { ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_APP_EXIT)); })
        .Then([] { AnswerSaveQuestion(IDYES); })
        .Then([] {
            testing_dialog::FileDialogInfo info;
            ASSERT_TRUE(testing_dialog::OpenFileDialog(&info));
            EXPECT_EQ(info.title, "Save As");
            EXPECT_EQ(info.name, "*.map");
            ASSERT_TRUE(testing_dialog::CancelFileDialog());
        })
        .Then([] {
            EXPECT_TRUE(IsWindow(Main())) << "a cancelled save cancels the exit";
            ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_APP_EXIT));
        })
        .Then([] { AnswerSaveQuestion(IDYES); })
        .Then([] { ASSERT_TRUE(testing_dialog::AnswerFileDialog("kept")); });
    // No Exit() is queued, because the second exit has to end the run once the save succeeds.
    EXPECT_EQ(RunEditor(), 0);
    const std::vector<unsigned char> kept = ReadBytes(Scratch("kept.map"));
    // Four bytes of header and 100 cells of four bytes make 404. In the 10 × 10 map, cell (1, 1)
    // is number 1 * 10 + 1 = 11, so its index starts at byte 48.
    ASSERT_EQ(kept.size(), 404u);
    EXPECT_EQ(kept[4 + 4 * 11], kStampedTile);
}

TEST_F(UnsavedChangesTest, FailedSaveAtTheQuestionShowsWhyAndKeepsTheEditorOpen) {
    ChooseFile(ID_MAP_LOAD, "sample.map");
    SelectStampTile();
    ClickMapCell(0, 0);
    script_.Then([this] {
        // This has to happen after the load, which needs the real file. A directory of the same
        // name then makes the save fail, and the file must go first because create_directory
        // cannot replace it.
        fs::remove(Scratch("sample.map"));
        fs::create_directory(Scratch("sample.map"));
        ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_APP_EXIT));
    })
        .Then([] { AnswerSaveQuestion(IDYES); })
        .Then([] { ExpectErrorBox("Map Descripter could not saved.", "sample.map: is a directory"); })
        .Then([] { EXPECT_TRUE(IsWindow(Main())) << "a failed save cancels the exit"; });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

TEST_F(UnsavedChangesTest, LoadOnAModifiedMapAsksBeforeTheDialog) {
    SelectStampTile();
    ClickMapCell(0, 0);
    script_.Then([] { ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_MAP_LOAD)); })
        .Then([] { AnswerSaveQuestion(IDCANCEL); })
        .Then([] {
            testing_dialog::FileDialogInfo info;
            EXPECT_FALSE(testing_dialog::OpenFileDialog(&info)) << "Cancel goes back before the file dialog";
            EXPECT_EQ(Map().CellAt(0, 0)->tileIndex, kStampedTile);
        });
    // Cancel left the map modified, so this load meets the question again. A width of 40 shows
    // that the sample has replaced the starting map.
    LoadDiscarding("sample.map");
    script_.Then([] { EXPECT_EQ(Map().GetWidth(), 40); });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// Undone back to the state it had: nothing to lose, so Exit ends at once with code 0.
TEST_F(UnsavedChangesTest, MapUndoneToItsStartExitsWithoutAQuestion) {
    SelectStampTile();
    ClickMapCell(0, 0);
    script_.Then([] { ASSERT_TRUE(testing_window::TypeKey(MapView(), 'Z', MK_CONTROL)); }).Then([] {
        ASSERT_TRUE(testing_window::ChooseMenu(Main(), ID_APP_EXIT));
    });
    // The menu command must end the run by itself, so no Exit() is queued.
    EXPECT_EQ(RunEditor(), 0);
    EXPECT_FALSE(script_.RanOut()) << "no question held the exit";
}

}  // namespace
}  // namespace editor_test
