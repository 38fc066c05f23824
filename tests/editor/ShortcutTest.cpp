// The keyboard shortcuts in the running editor: those that open a file dialog, Ctrl+S saving
// to the map's own file, and the save dialog proposing that file.
#include "EditorFixture.h"

#include "Tool/map/cTileMap.h"

namespace editor_test {
namespace {

using ShortcutTest = EditorFixture;

// One shortcut, as the key and the MK_ flags held with it, and the dialog it must open.
struct DialogKey {
    const char* name;
    int key;
    DWORD keys;
    const char* title;
    const char* firstFilter;
};

// GoogleTest finds this through the parameter's namespace and prints the name in failures instead
// of the raw bytes.
void PrintTo(const DialogKey& dialogKey, std::ostream* out) { *out << dialogKey.name; }

class DialogKeyTest : public EditorFixture, public ::testing::WithParamInterface<DialogKey> {};

// On a new map, which belongs to no file, Ctrl+S asks for one as Ctrl+Shift+S always does.
TEST_P(DialogKeyTest, OpensItsFileDialog) {
    // A local copy, which the steps capture and keep until RunEditor runs them.
    const DialogKey dialogKey = GetParam();
    script_.Then([dialogKey] { ASSERT_TRUE(testing_window::TypeKey(MapView(), dialogKey.key, dialogKey.keys)); })
        .Then([dialogKey] {
            testing_dialog::FileDialogInfo info;
            ASSERT_TRUE(testing_dialog::OpenFileDialog(&info));
            EXPECT_EQ(info.title, dialogKey.title);
            // Asserted before the index below, which a shorter list would not have.
            ASSERT_EQ(info.filters.size(), 2u);
            EXPECT_EQ(info.filters[1], dialogKey.firstFilter);
            // The dialog has to be closed before the exit that follows can go through.
            ASSERT_TRUE(testing_dialog::CancelFileDialog());
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// The last two rows differ only in Shift and expect the same dialog. GoogleTest puts the names
// into the test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, DialogKeyTest,
    ::testing::Values(DialogKey{"CtrlO", 'O', MK_CONTROL, "Open", "Zarn Map File(*.map)"},
                      DialogKey{"CtrlT", 'T', MK_CONTROL, "Open", "Tile Descripter(*.td)"},
                      DialogKey{"CtrlS", 'S', MK_CONTROL, "Save As", "Zarn Map File(*.map)"},
                      DialogKey{"CtrlShiftS", 'S', MK_CONTROL | MK_SHIFT, "Save As", "Zarn Map File(*.map)"}),
    [](const ::testing::TestParamInfo<DialogKey>& info) { return std::string(info.param.name); });

TEST_F(ShortcutTest, CtrlSSavesToTheFileTheMapCameFromWithoutAsking) {
    ChooseFile(ID_MAP_LOAD, "sample.map");
    SelectStampTile();
    ClickMapCell(0, 0);
    script_.Then([] { ASSERT_TRUE(testing_window::TypeKey(MapView(), 'S', MK_CONTROL)); }).Then([this] {
        testing_dialog::FileDialogInfo info;
        // Neither a file dialog nor a message box may be open: the save went through without a
        // question.
        EXPECT_FALSE(testing_dialog::OpenFileDialog(&info));
        EXPECT_TRUE(testing_window::OpenMessageBoxes().empty());
        const std::vector<unsigned char> saved = ReadBytes(Scratch("sample.map"));
        ASSERT_GE(saved.size(), 6u);
        // Bytes 4 and 5 hold the tile of cell (0, 0), low byte first. The shift binds tighter than
        // the or, so only the second byte is moved up.
        EXPECT_EQ(saved[4] | saved[5] << 8, kStampedTile);
        char title[64];
        GetWindowTextA(Main(), title, sizeof(title));
        EXPECT_STREQ(title, "sample.map - Zarn Map Editor");
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// Saved under another name, the map belongs to that file: the next Ctrl+S goes there, even
// after another dialog made another folder the current one.
TEST_F(ShortcutTest, SaveDialogProposesTheMapsFileAndCtrlSFollowsASaveAs) {
    ChooseFile(ID_MAP_LOAD, "sample.map");
    script_.Then([] { ASSERT_TRUE(testing_window::TypeKey(MapView(), 'S', MK_CONTROL | MK_SHIFT)); }).Then([this] {
        testing_dialog::FileDialogInfo info;
        ASSERT_TRUE(testing_dialog::OpenFileDialog(&info));
        EXPECT_EQ(info.name, "sample.map");
        // Scratch("") ends with a separator, which the dialog's folder lacks, so the last
        // character is cut off.
        EXPECT_EQ(info.folder, Scratch("").substr(0, Scratch("").size() - 1));
        // Typed without an extension, the name becomes other.map, the file read back below.
        ASSERT_TRUE(testing_dialog::AnswerFileDialog("other"));
    });
    script_.Then([this] {
        // The set is copied with both of its pictures, since they are looked for in the
        // descriptor's folder. Loading it from there makes that folder the current one.
        std::filesystem::create_directory(Scratch("tiles"));
        std::filesystem::copy_file(Scratch("sample.td"), Scratch("tiles/sample.td"));
        std::filesystem::copy_file(Scratch("terrain.bmp"), Scratch("tiles/terrain.bmp"));
        std::filesystem::copy_file(Scratch("buildings.bmp"), Scratch("tiles/buildings.bmp"));
    });
    ChooseFile(ID_TILE_LOAD, "tiles/sample.td");
    // A change made after the save, so that byte 4 tells whether Ctrl+S wrote the file again. The
    // 9 fits in the low byte, so one byte is enough to check.
    script_.Then([] { Map().SetTile(0, 0, 9); })
        .Then([] { ASSERT_TRUE(testing_window::TypeKey(MapView(), 'S', MK_CONTROL)); })
        .Then([this] {
            const std::vector<unsigned char> saved = ReadBytes(Scratch("other.map"));
            ASSERT_GE(saved.size(), 6u);
            EXPECT_EQ(saved[4], 9);
            // A map file remembered by its bare name would have been written here, in the folder
            // the tile dialog made current.
            EXPECT_FALSE(std::filesystem::exists(Scratch("tiles/other.map")));
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

}  // namespace
}  // namespace editor_test
