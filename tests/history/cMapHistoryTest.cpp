// The map history on its own: what one step holds, when the map counts as modified, and the
// file a load or a save ties the map to.
#include "edit/cMapHistory.h"
#include "Tool/map/cTileMap.h"

#include <gtest/gtest.h>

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

}  // namespace
