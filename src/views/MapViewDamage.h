// What the map view repaints when only part of it changed. A mouse move invalidates the place
// where the preview was last drawn and its new place, a stamp the stamped cells; a paint then
// composes and presents only its update area. Every other invalidation (scrolling, loading,
// resizing, the platform's) still repaints the whole view the same way.
#pragma once

#include "Tool/geometry/cRect.h"

class cTileMap;
class cWindow;

class cMapViewDamage {
public:
    cMapViewDamage();

    // The preview now covers `preview` (client pixels; empty when it draws nothing): its last
    // drawn place and its new one are invalidated.
    void PreviewMoved(cWindow& view, const cRect& preview);
    // Cells under `area` (client pixels) changed.
    void CellsChanged(cWindow& view, const cRect& area);
    // The paint drew the preview at `preview`.
    void PreviewDrawn(const cRect& preview) { m_Drawn = preview; }

private:
    cRect m_Drawn;
};

// Composes `damaged` (screen) of the map view: the map's pixels from `source` (map pixels shown
// at `screen`) where the map covers it, black elsewhere. Black is filled only where no tile is
// drawn, and drawing never clears the whole back buffer.
void DrawDamagedMap(cTileMap& map, const cRect& screen, const cRect& source, const cRect& damaged);
