#include "views/MapViewDamage.h"

#include "Tool/graphics/cDisplay.h"
#include "Tool/map/cTileMap.h"
#include "Tool/window/cWindow.h"
#include "views/ViewProtocol.h"

#include <algorithm>

namespace {

void InvalidatePart(cWindow& view, const cRect& area) {
    if (area.IsValid()) InvalidateRect(view.GetHandle(), area.AsRECT(), TRUE);
}

// Whether every cell under `pixels` (map pixels, inside the map) names a tile of the set.
bool NamesOnlyTiles(cTileMap& map, const cRect& pixels) {
    const cTileSet& tileSet = map.GetTileSet();
    const int tw = tileSet.GetTileWidth(), th = tileSet.GetTileHeight();
    for (int row = pixels.top / th; row <= (pixels.bottom - 1) / th; ++row)
        for (int column = pixels.left / tw; column <= (pixels.right - 1) / tw; ++column)
            if (map.CellAt(row, column)->tileIndex >= tileSet.GetCount()) return false;
    return true;
}

// `area` without `covered`, which starts at or before its top-left corner: the strip right of
// it and the strip below it.
void FillAround(const cRect& area, const cRect& covered) {
    cRect right, below;
    right.Set(std::max(area.left, covered.right), area.top, area.right, area.bottom);
    below.Set(area.left, std::max(area.top, covered.bottom), std::min(area.right, covered.right), area.bottom);
    ClearBackBuffer(right);
    ClearBackBuffer(below);
}

// Whether the rectangle holding both would repaint more than twice their pixels.
bool FarApart(const cRect& a, const cRect& b) {
    if (!a.IsValid() || !b.IsValid()) return false;
    const cRect both = BoundingRect(a, b);
    const long long apart = static_cast<long long>(a.Width()) * a.Height() + static_cast<long long>(b.Width()) * b.Height();
    return static_cast<long long>(both.Width()) * both.Height() > 2 * apart;
}

}  // namespace

cRect BoundingRect(const cRect& a, const cRect& b) {
    if (!a.IsValid()) return b;
    if (!b.IsValid()) return a;
    cRect both;
    return both.Set(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                    std::max(a.bottom, b.bottom));
}

cMapViewDamage::cMapViewDamage() { m_Drawn.Set(0, 0, 0, 0); }

void cMapViewDamage::PreviewMoved(cWindow& view, const cRect& preview, std::uint64_t content) {
    if (preview == m_Drawn && content == m_DrawnContent) return;
    InvalidatePart(view, m_Drawn);
    if (FarApart(m_Drawn, preview)) UpdateWindow(view.GetHandle());
    InvalidatePart(view, preview);
}

void cMapViewDamage::CellsChanged(cWindow& view, const cRect& area) { InvalidatePart(view, area); }

void DrawDamagedMap(cTileMap& map, const cRect& screen, const cRect& source, const cRect& damaged) {
    const cTileSet& tileSet = map.GetTileSet();
    cRect extent;
    extent.Set(0, 0, map.GetWidth() * tileSet.GetTileWidth(), map.GetHeight() * tileSet.GetTileHeight());
    const cPoint toScreen = screen.TopLeft() - source.TopLeft();
    cRect covered = damaged - toScreen;
    if (!map.HasCells() || !extent.Clip(covered)) return ClearBackBuffer(damaged);
    if (NamesOnlyTiles(map, covered))
        FillAround(damaged, extent + toScreen);
    else
        ClearBackBuffer(damaged);
    // The last pixel of the part, not the one after it: the map draws up to and including it.
    cRect last;
    last.Set(covered.left, covered.top, covered.right - 1, covered.bottom - 1);
    map.Draw(g_Display.GetBackBuffer(), covered.left + toScreen.x, covered.top + toScreen.y, last, true);
}
