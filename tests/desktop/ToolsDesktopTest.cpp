// The map view's tools in the built editor on a virtual desktop, driven through X input: the
// value brush set in Edit > Cell Value and painted with the Value tool, the Eraser, the Stamp
// and Select tools chosen by their keys, the tool row above a maximised map view. The cells are read back from the saved map, and the
// painted extras from `zarnmap info`.
#include "DesktopSession.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace desktop_test {
namespace {

constexpr int kTile = 32;
constexpr int kPalettePitch = kTile + 1;
constexpr int kSide = 6;
constexpr cMapCell kStart{1, 3};  // every cell of the test's map
constexpr cMapCell kErased{0xFFFF, 0};

std::vector<cMapCell> StartCells() { return std::vector<cMapCell>(kSide * kSide, kStart); }

std::vector<cMapCell> SavedCells(const std::string& path) {
    const test_support::Bytes bytes = test_support::ReadBytes(path);
    if (bytes.size() != 4 + 4u * kSide * kSide) return {};
    std::vector<cMapCell> cells;
    for (std::size_t i = 4; i < bytes.size(); i += 4)
        cells.push_back(cMapCell{static_cast<std::uint16_t>(bytes[i] | bytes[i + 1] << 8),
                                 static_cast<std::uint16_t>(bytes[i + 2] | bytes[i + 3] << 8)});
    return cells;
}

// What the command printed on its standard output.
std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
        pclose(pipe);
    }
    return text;
}

class ToolsDesktopTest : public ::testing::Test {
protected:
    ToolsDesktopTest() : session_(DesktopSession::Manager::Openbox) {}

    void SetUp() override {
        ASSERT_TRUE(session_.Started()) << "Xvfb, openbox or the editor did not come up";
        const std::vector<Box> boxes = session_.Screen().BlackBoxes();
        ASSERT_GE(boxes.size(), 3u);
        map_ = boxes[0];
        palette_ = boxes[2];
        path_ = session_.Work() + "/tools.map";
        ASSERT_TRUE(test_support::WriteBytes(path_, test_support::MapFileBytes(kSide, kSide, StartCells())));
        ASSERT_TRUE(session_.ChooseFile("t", "l", "sample.td"));
        ASSERT_TRUE(session_.ChooseFile("m", "l", "tools.map"));
        ASSERT_TRUE(WaitFor([&] { return session_.Shows("^tools.map - Zarn Map Editor$"); }));
    }

    int X(int column) const { return map_.left + column * kTile + kTile / 2; }
    int Y(int row) const { return map_.top + row * kTile + kTile / 2; }

    // Edit > Cell Value, the value typed into its field, then Enter.
    bool EnterCellValue(const std::string& value) {
        return session_.ChooseMenu("e", "v") && session_.WaitForKeyboard("^Cell Value$") && session_.Keys({"Tab"}) &&
               session_.Keys({"ctrl+a"}) && session_.Type(value) && session_.Keys({"Return"});
    }

    std::vector<cMapCell> Save() {
        if (!session_.Keys({"ctrl+s"}) || !WaitFor([&] { return session_.Shows("^tools.map - Zarn Map Editor$"); }))
            return {};
        return SavedCells(path_);
    }

    DesktopSession session_;
    Box map_;
    Box palette_;
    std::string path_;
};

TEST_F(ToolsDesktopTest, ValueSevenPaintedOverFourByFourCellsIsSavedAndCounted) {
    ASSERT_TRUE(EnterCellValue("7"));
    ASSERT_TRUE(WaitFor([&] { return !session_.Shows("^Cell Value$"); }));
    // No block is selected in the palette: the brush is one cell, dragged along four rows.
    for (int row = 1; row <= 4; ++row) ASSERT_TRUE(session_.Drag(X(1), Y(row), 3 * kTile, 0));
    std::vector<cMapCell> expected = StartCells();
    for (int row = 1; row <= 4; ++row)
        for (int column = 1; column <= 4; ++column) expected[row * kSide + column].extra = 7;
    EXPECT_TRUE(WaitFor([&] { return Save() == expected; }));
    // The cells outside still hold extra 3: 20 of them, and the painted 16.
    const std::string info = Output(std::string(ZARNMAP) + " info " + path_);
    EXPECT_NE(info.find("cells with non-zero extra: 36"), std::string::npos) << info;
}

TEST_F(ToolsDesktopTest, CellValueRefusesSeventyThousandAndToolKeysChooseEachTool) {
    ASSERT_TRUE(EnterCellValue("70000"));
    ASSERT_TRUE(session_.WaitForKeyboard("^Error$"));
    ASSERT_TRUE(session_.Keys({"Return"}));
    ASSERT_TRUE(WaitFor([&] { return !session_.Shows("^Error$") && session_.Shows("^Cell Value$"); }));
    ASSERT_TRUE(session_.WaitForKeyboard("^Cell Value$"));
    ASSERT_TRUE(session_.Keys({"ctrl+a"}) && session_.Type("9") && session_.Keys({"Return"}));
    ASSERT_TRUE(WaitFor([&] { return !session_.Shows("^Cell Value$"); }));

    ASSERT_TRUE(session_.Click(X(0), Y(0)));  // Value, chosen by the dialog
    ASSERT_TRUE(session_.Click(palette_.left + 5 * kPalettePitch + kTile / 2, palette_.top + kTile / 2));
    ASSERT_TRUE(session_.Keys({"e"}));
    ASSERT_TRUE(session_.Click(X(2), Y(2)));
    ASSERT_TRUE(session_.Keys({"b"}));
    ASSERT_TRUE(session_.Click(X(4), Y(4)));
    ASSERT_TRUE(session_.Keys({"s"}));
    ASSERT_TRUE(session_.Click(X(5), Y(5)));
    ASSERT_TRUE(session_.Keys({"v"}));
    ASSERT_TRUE(session_.Click(X(1), Y(5)));

    std::vector<cMapCell> expected = StartCells();
    expected[0].extra = 9;
    expected[2 * kSide + 2] = kErased;
    expected[4 * kSide + 4].tileIndex = 5;
    expected[5 * kSide + 1].extra = 9;
    EXPECT_TRUE(WaitFor([&] { return Save() == expected; }));
}

TEST_F(ToolsDesktopTest, MaximisedMapViewLeavesTheToolRowToClick) {
    ASSERT_TRUE(session_.Click(map_.left + map_.width / 2, map_.top - 8, 2));
    // The maximised view's content, the map's 6 x 6 cells at the main window's left edge, starts
    // above the normal view's: the first row of tiles below the thin caption, the same in two
    // shots in a row (the view has settled).
    int top = 0, left = 0;
    ASSERT_TRUE(WaitFor([&] {
        const ScreenShot shot = session_.Screen();
        const auto tiles = [&](int y) {
            return shot.ColouredShare({40, y, 100, 1}) > 0.5 && shot.ColouredShare({40, y, 100, 100}) > 0.9;
        };
        const int previous = top;
        for (top = 0; top < map_.top && !tiles(top);) ++top;
        for (left = 0; left < 40 && shot.ColouredShare({left, top, 1, 100}) < 0.5;) ++left;
        return top < map_.top && left < 40 && top == previous;
    }));
    // The Eraser's button, the second in the row: 4 pixels in, 88 wide, 4 apart.
    ASSERT_TRUE(session_.Click(left + 4 + 88 + 4 + 44, top - kToolRow / 2));
    ASSERT_TRUE(session_.Click(left + 2 * kTile + kTile / 2, top + 3 * kTile + kTile / 2));
    std::vector<cMapCell> expected = StartCells();
    expected[3 * kSide + 2] = kErased;
    // The main window's title names the maximised view too: the saved file itself is waited for.
    ASSERT_TRUE(session_.Keys({"ctrl+s"}));
    EXPECT_TRUE(WaitFor([&] { return SavedCells(path_) == expected; }));
}

}  // namespace
}  // namespace desktop_test
