// What the map view repaints when only part of it changed. A mouse move that brings the preview
// onto other cells (or shows another block there) invalidates the place where the preview was
// last drawn and its new place, a stamp only the cells it changed; a move that changes neither
// repaints nothing. A paint then composes and presents only its update area. Every other
// invalidation (scrolling, loading, resizing, the platform's) still repaints the whole view the
// same way.
#pragma once

#include "Tool/geometry/cRect.h"

#include <cstdint>

class cTileMap;
class cWindow;

class cMapViewDamage {
public:
    cMapViewDamage();

    // The preview now covers `preview` (client pixels; empty when it draws nothing), showing
    // what `content` sums up (its cells' places and tiles). Unless it was last drawn so, its last drawn place and its new one are
    // invalidated. The update area is one rectangle, so two places far apart are repainted one
    // after the other instead of with everything between them: the old one at once.
    void PreviewMoved(cWindow& view, const cRect& preview, std::uint64_t content);
    // Cells under `area` (client pixels; empty when none) changed.
    void CellsChanged(cWindow& view, const cRect& area);
    // The paint drew the preview of `content` at `preview`.
    void PreviewDrawn(const cRect& preview, std::uint64_t content) {
        m_Drawn = preview;
        m_DrawnContent = content;
    }

private:
    cRect m_Drawn;
    std::uint64_t m_DrawnContent = 0;
};

// The smallest rectangle holding both; an empty one holds nothing.
cRect BoundingRect(const cRect& a, const cRect& b);

// Composes `damaged` (screen) of the map view: the map's pixels from `source` (map pixels shown
// at `screen`) where the map covers it, black elsewhere. Black is filled only where no tile is
// drawn, and drawing never clears the whole back buffer.
void DrawDamagedMap(cTileMap& map, const cRect& screen, const cRect& source, const cRect& damaged);
