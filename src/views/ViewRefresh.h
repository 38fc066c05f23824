// After the map or the tile set changed as a whole (a load, a resize), every view that shows
// them takes scroll ranges that fit and repaints, so that none shows what was there before.
#pragma once

class cBrelAppWindow;

void RefreshViews(cBrelAppWindow& mainWindow);
