/*
 * Updates the scroll ranges of all three views before invalidating any, so that the repaints use
 * the new positions.
 */
#include "views/ViewRefresh.h"

#include "app/cBrelAppWindow.h"

void RefreshViews(cBrelAppWindow& mainWindow) {
    mainWindow.GetMapWindow()->UpdateScrollRanges();
    mainWindow.GetTileWindow()->UpdateScrollRanges();
    mainWindow.GetThumbWindow()->UpdateScrollRanges();
    mainWindow.GetMapWindow()->Invalidate(true);
    mainWindow.GetTileWindow()->Invalidate(true);
    mainWindow.GetThumbWindow()->Invalidate(true);
}
