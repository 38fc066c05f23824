// The map history on its own: what one step holds, when the map counts as modified, and the
// file a load or a save ties the map to.
#include "edit/cMapHistory.h"
#include "Tool/map/cTileMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string_view>
#include <vector>

namespace {

class cMapHistoryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(map_.CreateMap(4, 3)); }

    int Tile(int row, int column) { return map_.CellAt(row, column)->tileIndex; }
    void Stroke(int row, int column, int index) {
        history_.NoteCell(row, column);
        map_.SetTile(row, column, index);
    }

    cTileMap map_;
    cMapHistory history_{map_};
};

TEST_F(cMapHistoryTest, StrokeIsOneStepThatRestoresEachCellAsItWasBeforeTheStroke) {
    map_.CellAt(1, 1)->extra = 77;
    Stroke(1, 1, 5);
    Stroke(1, 1, 6);  // the same cell again: its value before the stroke is kept
    Stroke(2, 3, 7);
    history_.EndStroke();
    ASSERT_TRUE(history_.Undo());
    EXPECT_EQ(Tile(1, 1), 0);
    EXPECT_EQ(map_.CellAt(1, 1)->extra, 77);
    EXPECT_EQ(Tile(2, 3), 0);
    EXPECT_FALSE(history_.CanUndo());
    ASSERT_TRUE(history_.Redo());
    EXPECT_EQ(Tile(1, 1), 6);
    EXPECT_EQ(Tile(2, 3), 7);
}

TEST_F(cMapHistoryTest, StrokeThatChangesNothingIsNoStepAndLeavesTheMapClean) {
    Stroke(0, 0, 3);
    Stroke(0, 0, 0);
    history_.EndStroke();
    EXPECT_FALSE(history_.CanUndo());
    EXPECT_FALSE(history_.IsModified());
}

// The plain form a fill records with: the cells already changed, as one step.
TEST_F(cMapHistoryTest, RecordedCellsAreOneStep) {
    map_.SetTile(0, 0, 4);
    map_.SetTile(2, 2, 4);
    history_.RecordCells({{0, 0, cMapCell{0, 0}, cMapCell{4, 0}}, {2, 2, cMapCell{0, 0}, cMapCell{4, 0}},
                          {1, 1, cMapCell{0, 0}, cMapCell{0, 0}}});
    EXPECT_TRUE(history_.IsModified());
    ASSERT_TRUE(history_.Undo());
    EXPECT_EQ(Tile(0, 0), 0);
    EXPECT_EQ(Tile(2, 2), 0);
    EXPECT_FALSE(history_.Undo()) << "one step for the whole change";
}

TEST_F(cMapHistoryTest, ModifiedUntilBackAtTheSavedStepAndForGoodOnceThatStepIsDropped) {
    Stroke(0, 0, 1);
    history_.EndStroke();
    history_.MarkSaved("/maps/a.map");
    EXPECT_FALSE(history_.IsModified());
    Stroke(0, 1, 2);
    history_.EndStroke();
    EXPECT_TRUE(history_.IsModified());
    history_.Undo();
    EXPECT_FALSE(history_.IsModified());
    history_.Undo();
    EXPECT_TRUE(history_.IsModified());
    Stroke(2, 2, 3);  // drops the saved step: no undo or redo reaches it again
    history_.EndStroke();
    EXPECT_TRUE(history_.IsModified()) << "as many steps as at the save, but other cells";
    history_.Undo();
    EXPECT_TRUE(history_.IsModified());
}

TEST_F(cMapHistoryTest, UndoingALoadBringsBackTheMapItsFileAndItsSavedState) {
    Stroke(0, 0, 1);
    history_.EndStroke();
    history_.MarkSaved("/maps/a.map");
    cTileMap loaded;
    ASSERT_TRUE(loaded.CreateMap(7, 2));
    loaded.SetTile(1, 6, 9);
    map_.SwapCells(loaded);
    history_.RecordLoad(loaded, "/maps/b.map");
    EXPECT_EQ(history_.GetPath(), "/maps/b.map");
    EXPECT_FALSE(history_.IsModified());
    ASSERT_TRUE(history_.Undo());
    EXPECT_EQ(map_.GetWidth(), 4);
    EXPECT_EQ(Tile(0, 0), 1);
    EXPECT_EQ(history_.GetPath(), "/maps/a.map");
    EXPECT_FALSE(history_.IsModified());
    ASSERT_TRUE(history_.Redo());
    EXPECT_EQ(map_.GetWidth(), 7);
    EXPECT_EQ(Tile(1, 6), 9);
    EXPECT_EQ(history_.GetPath(), "/maps/b.map");
    EXPECT_FALSE(history_.IsModified());
}

TEST_F(cMapHistoryTest, RefusedOrSameSizeResizeIsNoStep) {
    EXPECT_FALSE(history_.Resize(0, 3));
    EXPECT_TRUE(history_.Resize(4, 3));
    EXPECT_FALSE(history_.CanUndo());
    map_.SetTile(2, 3, 8);
    ASSERT_TRUE(history_.Resize(2, 2));
    ASSERT_TRUE(history_.Undo());
    EXPECT_EQ(map_.GetWidth(), 4);
    EXPECT_EQ(Tile(2, 3), 8);
}


// Loads of maps made by `cell` (seed, row, column), with the cells' checksum of every state, so
// that undo and redo can be checked against each state without keeping the maps.
class LoadedMaps {
public:
    LoadedMaps(cTileMap& map, cMapHistory& history, int side) : map_(map), history_(history), side_(side) {
        sums_.push_back(Checksum());
    }

    void Load(int seed, const std::function<std::uint16_t(int, int, int)>& cell) {
        cTileMap loaded;
        ASSERT_TRUE(loaded.CreateMap(side_, side_));
        for (int row = 0; row < side_; ++row) {
            cMapCell* cells = loaded.CellAt(row, 0);
            for (int column = 0; column < side_; ++column) cells[column].tileIndex = cell(seed, row, column);
        }
        map_.SwapCells(loaded);
        history_.RecordLoad(loaded, "/maps/" + std::to_string(seed) + ".map");
        sums_.push_back(Checksum());
    }

    // Undoes as far as the history goes and redoes it all, checking every state on the way;
    // returns the number of steps undone.
    int UndoAllAndRedo() {
        std::size_t state = sums_.size() - 1;
        while (history_.Undo()) {
            --state;
            EXPECT_EQ(Checksum(), sums_[state]) << "after undoing to state " << state;
        }
        const int undone = static_cast<int>(sums_.size() - 1 - state);
        while (history_.Redo()) {
            ++state;
            EXPECT_EQ(Checksum(), sums_[state]) << "after redoing to state " << state;
        }
        EXPECT_EQ(state, sums_.size() - 1);
        return undone;
    }

private:
    std::size_t Checksum() const {
        const auto* cells = reinterpret_cast<const char*>(map_.CellAt(0, 0));
        const std::size_t size = static_cast<std::size_t>(map_.GetWidth()) * map_.GetHeight() * sizeof(cMapCell);
        return std::hash<std::string_view>()(std::string_view(cells, size)) ^ static_cast<std::size_t>(map_.GetWidth());
    }

    cTileMap& map_;
    cMapHistory& history_;
    int side_;
    std::vector<std::size_t> sums_;
};

// Drawn maps are long runs of a few tiles: here runs of 40 to 200 cells along each row.
std::uint16_t CellOfRuns(int seed, int row, int column) {
    const int run = 40 + (row * 31 + seed * 17) % 160;
    return static_cast<std::uint16_t>((seed * 7 + row / 8 + column / run) % 30);
}

TEST(MapHistoryBound, FiftyLoadsOfALargeMapOfRunsHoldFewMegabytesAndUndoExactly) {
    cTileMap map;
    ASSERT_TRUE(map.CreateMap(1024, 1024));
    cMapHistory history(map);
    LoadedMaps loads(map, history, 1024);
    for (int seed = 1; seed <= 50; ++seed) loads.Load(seed, CellOfRuns);
    EXPECT_LT(history.GetHeldBytes(), std::size_t{36} << 20) << "50 replaced 4 MiB grids";
    EXPECT_EQ(loads.UndoAllAndRedo(), 50);
}

// Random cells pack to about their own size: the bound alone holds them, keeping the newest.
TEST(MapHistoryBound, PastTheBoundTheOldestStepsGo) {
    cTileMap map;
    ASSERT_TRUE(map.CreateMap(128, 128));
    constexpr std::size_t kBound = 200 << 10;
    cMapHistory history(map, kBound);
    LoadedMaps loads(map, history, 128);
    std::mt19937 random(7);
    for (int seed = 1; seed <= 10; ++seed) {
        loads.Load(seed, [&](int, int, int) { return static_cast<std::uint16_t>(random()); });
        EXPECT_LE(history.GetHeldBytes(), kBound);
    }
    const int undone = loads.UndoAllAndRedo();
    EXPECT_GT(undone, 1);
    EXPECT_LT(undone, 10);
}

TEST(MapHistoryBound, AStepLargerThanTheBoundKeepsOnlyItself) {
    cTileMap map;
    ASSERT_TRUE(map.CreateMap(64, 64));
    cMapHistory history(map, 1024);
    LoadedMaps loads(map, history, 64);
    std::mt19937 random(9);
    for (int seed = 1; seed <= 3; ++seed) loads.Load(seed, [&](int, int, int) { return static_cast<std::uint16_t>(random()); });
    EXPECT_EQ(loads.UndoAllAndRedo(), 1);
}

// The saved state counts steps from the oldest kept one: when older steps go, undo still
// comes back to it.
TEST(MapHistoryBound, SavedStateStaysRightWhenOldStepsGo) {
    cTileMap map;
    ASSERT_TRUE(map.CreateMap(64, 64));
    cMapHistory history(map, 40 << 10);  // room for two loads of 16 KiB of random cells
    LoadedMaps loads(map, history, 64);
    std::mt19937 random(11);
    const auto noise = [&](int, int, int) { return static_cast<std::uint16_t>(random()); };
    for (int seed = 1; seed <= 3; ++seed) loads.Load(seed, noise);
    history.MarkSaved("/maps/saved.map");
    history.NoteCell(0, 0);
    map.SetTile(0, 0, 7);
    history.EndStroke();
    loads.Load(4, noise);
    ASSERT_TRUE(history.Undo());
    EXPECT_TRUE(history.IsModified()) << "the stroke after the save";
    ASSERT_TRUE(history.Undo());
    EXPECT_FALSE(history.IsModified()) << "back at the saved map";
    EXPECT_EQ(history.GetPath(), "/maps/saved.map");
}

}  // namespace
