// Regions of cells in the built editor on a virtual desktop, driven through X input as a person
// drives it: cells taken with a right drag, a selection cut and pasted elsewhere, a selection
// deleted, and cells pasted from one running editor into another through the X clipboard. The
// cells are read back from the saved map.
#include "DesktopSession.h"

#include "support/TestFiles.h"

#include <gtest/gtest.h>

namespace desktop_test {
namespace {

constexpr int kTile = 32;
constexpr int kWidth = 12;
constexpr int kHeight = 9;
constexpr cMapCell kErased{0xFFFF, 0};

// Mixed tiles, none beside its palette neighbour, each with an extra of its own.
cMapCell Original(int row, int column) {
    const int n = row * kWidth + column;
    return cMapCell{static_cast<std::uint16_t>((row * 7 + column * 3) % 128), static_cast<std::uint16_t>(1000 + n)};
}

std::vector<cMapCell> OriginalCells() {
    std::vector<cMapCell> cells;
    for (int row = 0; row < kHeight; ++row)
        for (int column = 0; column < kWidth; ++column) cells.push_back(Original(row, column));
    return cells;
}

// The cells of a saved map of the test's size, or none when the file is not such a map.
std::vector<cMapCell> SavedCells(const std::string& path, int width, int height) {
    const test_support::Bytes bytes = test_support::ReadBytes(path);
    if (bytes.size() != 4 + 4u * width * height || bytes[0] != width || bytes[2] != height) return {};
    std::vector<cMapCell> cells;
    for (std::size_t i = 4; i < bytes.size(); i += 4)
        cells.push_back(cMapCell{static_cast<std::uint16_t>(bytes[i] | bytes[i + 1] << 8),
                                 static_cast<std::uint16_t>(bytes[i + 2] | bytes[i + 3] << 8)});
    return cells;
}

class RegionDesktopTest : public ::testing::Test {
protected:
    RegionDesktopTest() : session_(DesktopSession::Manager::Openbox) {}

    void SetUp() override {
        ASSERT_TRUE(session_.Started()) << "Xvfb, openbox or the editor did not come up";
        map_ = session_.Screen().BlackBoxes().at(0);
        path_ = session_.Work() + "/regions.map";
        ASSERT_TRUE(test_support::WriteBytes(path_, test_support::MapFileBytes(kWidth, kHeight, OriginalCells())));
        ASSERT_TRUE(session_.ChooseFile("t", "l", "sample.td"));
        ASSERT_TRUE(session_.ChooseFile("m", "l", "regions.map"));
        ASSERT_TRUE(WaitFor([&] { return session_.Shows("^regions.map - Zarn Map Editor$"); }));
    }

    int X(int column) const { return map_.left + column * kTile + kTile / 2; }
    int Y(int row) const { return map_.top + row * kTile + kTile / 2; }

    // A drag from one cell to another with a button and a key held.
    bool DragCells(int button, const std::string& key, int fromRow, int fromColumn, int toRow, int toColumn) {
        return session_.DragWith(button, key, X(fromColumn), Y(fromRow), (toColumn - fromColumn) * kTile,
                                 (toRow - fromRow) * kTile);
    }

    // Saves with Ctrl+S to the map's own file and gives the cells that reached it, once the
    // title shows the map saved.
    std::vector<cMapCell> Save() {
        if (!session_.Keys({"ctrl+s"}) || !WaitFor([&] { return session_.Shows("^regions.map - Zarn Map Editor$"); }))
            return {};
        return SavedCells(path_, kWidth, kHeight);
    }

    DesktopSession session_;
    Box map_;
    std::string path_;
};

TEST_F(RegionDesktopTest, RightDragTakesMixedCellsThatAClickStampsWithTheirExtras) {
    ASSERT_TRUE(DragCells(3, "", 1, 1, 2, 3));  // 3 × 2 cells
    ASSERT_TRUE(session_.Click(X(6), Y(6)));  // centred: rows 5-6, columns 5-7
    ASSERT_TRUE(WaitFor([&] { return session_.Shows("^regions.map\\* - Zarn Map Editor$"); }));
    std::vector<cMapCell> expected = OriginalCells();
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) expected[(5 + i) * kWidth + 5 + j] = Original(1 + i, 1 + j);
    EXPECT_EQ(Save(), expected);
}

TEST_F(RegionDesktopTest, CutAndPasteMoveARegionAndTwoUndosRestoreIt) {
    ASSERT_TRUE(DragCells(1, "ctrl", 1, 1, 2, 2));
    ASSERT_TRUE(session_.Keys({"ctrl+x"}));
    ASSERT_TRUE(WaitFor([&] { return session_.Shows("^regions.map\\* - Zarn Map Editor$"); }));
    ASSERT_TRUE(session_.Xdo({"mousemove", std::to_string(X(6)), std::to_string(Y(6))}));
    ASSERT_TRUE(session_.Keys({"ctrl+v"}));
    ASSERT_TRUE(session_.Click(X(6), Y(6)));  // rows 5-6, columns 5-6
    std::vector<cMapCell> expected = OriginalCells();
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            expected[(1 + i) * kWidth + 1 + j] = kErased;
            expected[(5 + i) * kWidth + 5 + j] = Original(1 + i, 1 + j);
        }
    }
    EXPECT_TRUE(WaitFor([&] { return Save() == expected; }));
    ASSERT_TRUE(session_.Keys({"ctrl+z", "ctrl+z"}));
    EXPECT_TRUE(WaitFor([&] { return session_.Shows("^regions.map\\* - Zarn Map Editor$"); }));
    EXPECT_EQ(Save(), OriginalCells());
}

TEST_F(RegionDesktopTest, DeleteErasesTheSelectedCells) {
    ASSERT_TRUE(DragCells(1, "ctrl", 3, 3, 4, 5));
    ASSERT_TRUE(session_.Keys({"Delete"}));
    ASSERT_TRUE(WaitFor([&] { return session_.Shows("^regions.map\\* - Zarn Map Editor$"); }));
    std::vector<cMapCell> expected = OriginalCells();
    for (int row = 3; row <= 4; ++row)
        for (int column = 3; column <= 5; ++column) expected[row * kWidth + column] = kErased;
    EXPECT_EQ(Save(), expected);
}

// The cells go to the X clipboard whole, for another editor, and as text for any program.
TEST_F(RegionDesktopTest, CellsCopiedInOneEditorPasteIntoAnother) {
    ASSERT_TRUE(DragCells(1, "ctrl", 1, 1, 2, 3));
    ASSERT_TRUE(session_.Keys({"ctrl+c"}));
    std::string rows;
    for (int row = 1; row <= 2; ++row)
        for (int column = 1; column <= 3; ++column)
            rows += std::to_string(Original(row, column).tileIndex) + (column < 3 ? "," : "\n");
    EXPECT_TRUE(WaitFor([&] { return session_.ClipboardText() == rows; })) << session_.ClipboardText();
    ASSERT_TRUE(session_.StartSecondEditor());
    const Box second = session_.Screen().BlackBoxes().at(0);
    ASSERT_TRUE(session_.ChooseFile("t", "l", "sample.td"));
    const int x = second.left + 6 * kTile + kTile / 2, y = second.top + 6 * kTile + kTile / 2;
    ASSERT_TRUE(session_.Xdo({"mousemove", std::to_string(x), std::to_string(y)}));
    ASSERT_TRUE(session_.Keys({"ctrl+v"}));
    ASSERT_TRUE(session_.Click(x, y));  // rows 5-6, columns 5-7 of a new 10 × 10 map
    ASSERT_TRUE(session_.ChooseFile("m", "s", "pasted.map"));
    std::vector<cMapCell> expected(100);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) expected[(5 + i) * 10 + 5 + j] = Original(1 + i, 1 + j);
    EXPECT_TRUE(WaitFor([&] { return SavedCells(session_.Work() + "/pasted.map", 10, 10) == expected; }));
}

}  // namespace
}  // namespace desktop_test
