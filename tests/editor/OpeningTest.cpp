// Files opened without the file dialogs: named on the editor's command line, or dropped on
// its window. Either way they load as the Load commands load them, error boxes included.
#include "EditorFixture.h"

#include "Tool/map/cTileMap.h"
#include "Tool/tiles/cTileSet.h"

#include <filesystem>

namespace editor_test {
namespace {

enum class Way { CommandLine, DropOnMapView, DropOnPalette };

// One case: the files, how they reach the editor, and the state expected afterwards. Where no tile
// set loads, the count stays 0; where no map loads, the size stays the 10 x 10 of the start map.
struct Opening {
    const char* name;
    Way way;
    std::vector<std::string> files;
    int tiles;           // the tile count afterwards
    int width, height;   // the map's size afterwards
    const char* error;   // the error box shown, or null
};

void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.name; }

class OpeningTest : public EditorFixture, public ::testing::WithParamInterface<Opening> {
protected:
    // The two variables belong to the whole process, and __argv points into this fixture's
    // vectors. Left as they are, the next test in the same run would start its editor with
    // pointers to destroyed strings.
    void TearDown() override {
        __argc = 0;
        __argv = nullptr;
        EditorFixture::TearDown();
    }

    // The runtime's arguments as the entry sets them from main()'s.
    void NameOnTheCommandLine(const std::vector<std::string>& files) {
        // The program's own name takes the first place, as in main(), so the files start at index
        // 1.
        arguments_ = {"zarn-map-editor"};
        arguments_.insert(arguments_.end(), files.begin(), files.end());
        // The pointers are taken only once the vector is complete. Adding a string later could
        // move the others, and short strings keep their characters inside the object, so pointers
        // taken earlier would dangle.
        for (std::string& argument : arguments_) pointers_.push_back(argument.data());
        // The argument array ends with a null pointer, as the C standard requires of argv. The
        // count below therefore comes from arguments_: for two files __argc is 3, while pointers_
        // holds 4 entries.
        pointers_.push_back(nullptr);
        __argc = static_cast<int>(arguments_.size());
        __argv = pointers_.data();
    }

private:
    // Kept as members because the editor reads the arguments in RunEditor, long after the helper
    // that set them has returned.
    std::vector<std::string> arguments_;
    std::vector<char*> pointers_;
};

// Both ways end in the same checks: command line cases set the arguments before the editor starts,
// drop cases queue a step for when it is running.
TEST_P(OpeningTest, FilesLoadAsThroughTheMenus) {
    const Opening opening = GetParam();
    // The awkwardly named copies are made for all cases, whether they use them or not. copy_file
    // throws when the target exists, so the scratch folder has to be fresh for each test.
    std::filesystem::create_directory(Scratch("my maps"));
    std::filesystem::copy_file(Scratch("sample.map"), Scratch("my maps/the \"first\" map.map"));
    std::filesystem::copy_file(Scratch("sample.map"), Scratch("-v"));
    if (opening.way == Way::CommandLine) {
        // The names go in as they stand, so that "--" and "-v" reach the editor unchanged; dropped
        // files get their scratch paths instead.
        NameOnTheCommandLine(opening.files);
    } else {
        std::vector<std::string> paths;
        for (const std::string& file : opening.files) paths.push_back(Scratch(file));
        // Captured by value out of need: `paths` is gone at the end of this block, while the step
        // runs only inside RunEditor.
        script_.Then([opening, paths] {
            HWND target = opening.way == Way::DropOnPalette ? Palette() : MapView();
            ASSERT_TRUE(testing_window::DropFiles(target, 30, 30, paths));
        });
    }
    // Has to come before the general checks, which expect that no message box is open any more.
    if (opening.error) script_.Then([opening] { ExpectErrorBox(opening.error); });
    script_.Then([opening] {
        EXPECT_TRUE(testing_window::OpenMessageBoxes().empty());
        EXPECT_EQ(Tiles().GetCount(), opening.tiles);
        EXPECT_EQ(Map().GetWidth(), opening.width);
        EXPECT_EQ(Map().GetHeight(), opening.height);
        // The bars are compared only in cases that have tiles. Their maximum is the width itself,
        // not the width minus one, which is what makes the empty column after the last one
        // reachable.
        if (opening.tiles > 0) {
            EXPECT_EQ(ScrollBarInfo(MapView(), SB_HORZ).nMax, opening.width) << "the map view's bars fit the map";
        }
    });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

// Tile set and map are given in both orders, and the result must be the same. After "--" the name
// "-v" is taken for a file and loads as a 40 x 30 map. For "missing.TD" the tile set's error box
// shows that the extension was recognised despite its capitals; the map's box would appear if it
// were not.
INSTANTIATE_TEST_SUITE_P(
    Files, OpeningTest,
    ::testing::Values(
        Opening{"TileSetAlone", Way::CommandLine, {"sample.td"}, 128, 10, 10, nullptr},
        Opening{"MapAlone", Way::CommandLine, {"sample.map"}, 0, 40, 30, nullptr},
        Opening{"TileSetAndMap", Way::CommandLine, {"sample.td", "sample.map"}, 128, 40, 30, nullptr},
        Opening{"MapBeforeTileSet", Way::CommandLine, {"sample.map", "sample.td"}, 128, 40, 30, nullptr},
        Opening{"NameWithBlanksAndQuotes", Way::CommandLine, {"my maps/the \"first\" map.map"}, 0, 40, 30, nullptr},
        Opening{"MissingMapGetsItsBox", Way::CommandLine, {"missing.map"}, 0, 10, 10, "Map could not loaded."},
        Opening{"NameLikeAnOptionAfterDashDash", Way::CommandLine, {"--", "-v"}, 0, 40, 30, nullptr},
        Opening{"ExtensionInCapitals", Way::CommandLine, {"missing.TD"}, 0, 10, 10, "Tile Descripter could not loaded."},
        Opening{"DropTileSetAndMap", Way::DropOnMapView, {"sample.td", "sample.map"}, 128, 40, 30, nullptr},
        Opening{"DropOnThePalette", Way::DropOnPalette, {"sample.td"}, 128, 10, 10, nullptr},
        Opening{"DropFromAFolderWithBlanks", Way::DropOnMapView, {"my maps/the \"first\" map.map"}, 0, 40, 30, nullptr},
        Opening{"DropMissingMapGetsItsBox", Way::DropOnMapView, {"missing.map"}, 0, 10, 10, "Map could not loaded."}),
    [](const ::testing::TestParamInfo<Opening>& info) { return std::string(info.param.name); });

// One answer to the question about unsaved changes, and whether the dropped map is loaded after
// it.
struct Question {
    const char* name;
    int answer;
    bool loads;
};

void PrintTo(const Question& question, std::ostream* out) { *out << question.name; }

class DropOverChangesTest : public EditorFixture, public ::testing::WithParamInterface<Question> {};

// A dropped map replaces the one being edited only as Map > Load would: after the question
// about its unsaved changes.
TEST_P(DropOverChangesTest, DroppedMapAsksAboutUnsavedChangesFirst) {
    const Question question = GetParam();
    SelectStampTile();
    // Makes the unsaved change that the drop has to ask about.
    ClickMapCell(1, 1);
    // `this` is captured for Scratch, a member of the fixture, which is alive while the steps run.
    script_.Then([this] { ASSERT_TRUE(testing_window::DropFiles(MapView(), 30, 30, {Scratch("sample.map")})); })
        .Then([question] { AnswerSaveQuestion(question.answer); })
        .Then([question] {
            // The sample is 40 wide and the start map 10, so the width alone tells which of the
            // two is being edited.
            EXPECT_EQ(Map().GetWidth(), question.loads ? 40 : 10);
            char title[64];
            GetWindowTextA(Main(), title, sizeof(title));
            // The title must agree with the map: the file's name appears only if the file was
            // really loaded.
            EXPECT_EQ(std::string(title), question.loads ? "sample.map - Zarn Map Editor" : "Zarn Map Editor");
        });
    Exit();
    EXPECT_EQ(RunEditor(), 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, DropOverChangesTest,
                         ::testing::Values(Question{"No", IDNO, true}, Question{"Cancel", IDCANCEL, false}),
                         [](const ::testing::TestParamInfo<Question>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace editor_test
