// A resize through the map history when memory runs out: the map keeps its cells, so the
// steps recorded before still find the cells they name.
#include "CellMemoryWatch.h"
#include "Tool/map/cTileMap.h"
#include "edit/cMapHistory.h"

#include <gtest/gtest.h>

TEST(cMapHistoryResize, ResizeThatLosesTheCellsGetsThemBackAndEarlierStepsStillUndo) {
    cTileMap map;
    ASSERT_TRUE(map.CreateMap(4, 4));
    cMapHistory history(map);
    history.NoteCell(3, 3);
    map.SetTile(3, 3, 9);
    history.EndStroke();
    {
        CellMemoryWatch watch;
        // The resize's own copy passes (the history's copy is packed, off the cell heap); the
        // new array and the old size put back fail, which leaves a bare map without cells.
        watch.Fail(1, 2);
        EXPECT_FALSE(history.Resize(8, 8));
    }
    ASSERT_TRUE(map.HasCells());
    EXPECT_EQ(map.GetWidth(), 4);
    EXPECT_EQ(map.CellAt(3, 3)->tileIndex, 9);
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(map.CellAt(3, 3)->tileIndex, 0);
}
