// Drawing a pixel rectangle of the map: one fast blit per visible cell. Divisions truncate
// toward zero; right and bottom edges are compared as inclusive pixel positions.
#include <algorithm>

#include "Tool/support/Assert.h"
#include "Tool/map/cTileMap.h"

namespace {

// A leading edge (left or top) before the map moves the destination instead and counts as
// clipped; a destination before the target moves the edge into the map, unclipped.
void ClipLeadingEdge(int& edge, int& destination, bool& clipped) {
    if (edge < 0) {
        destination -= edge;
        edge = 0;
        clipped = true;
    }
    if (destination < 0) {
        edge -= destination;
        destination = 0;
    }
}

// A trailing edge (right or bottom) at or past the map's extent stops at its last pixel.
void ClipTrailingEdge(int& edge, int extent, bool& clipped) {
    if (edge >= extent) {
        edge = extent - 1;
        clipped = true;
    }
}

}  // namespace

bool cTileMap::Draw(cPicture& target, int x, int y, const cRect& source, bool draw) {
    if (m_TileSet.GetCount() < 1) return false;
    const int tw = m_TileSet.GetTileWidth();
    const int th = m_TileSet.GetTileHeight();
    int left = source.left;
    int top = source.top;
    int right = source.right;
    int bottom = source.bottom;
    bool clipped = false;

    ClipLeadingEdge(left, x, clipped);
    const int firstColumn = left / tw;
    ClipLeadingEdge(top, y, clipped);
    const int firstRow = top / th;
    // Rows and columns outside the map never take part; a map without cells has none
    // (truncating -1 would give column or row 0).
    ClipTrailingEdge(right, GetWidth() * tw, clipped);
    const int lastColumn = HasCells() ? std::min(right / tw, GetWidth() - 1) : -1;
    ClipTrailingEdge(bottom, GetHeight() * th, clipped);
    const int lastRow = HasCells() ? std::min(bottom / th, GetHeight() - 1) : -1;
    const int startX = x - left % tw;
    const int startY = y - top % th;

    if (!draw) return true;
    if (clipped) target.ColorFill(nullptr, 0);
    for (int row = firstRow, py = startY; row <= lastRow; ++row, py += th) {
        for (int column = firstColumn, px = startX; column <= lastColumn; ++column, px += tw) {
            cPicture* tile = GetCellPicture(row, column);
            if (tile != nullptr && !target.BltFast(px, py, *tile, nullptr, DDBLTFAST_WAIT)) {
                TOOL_ASSERT(false, "Tool/cTileMap");
            }
        }
    }
    return true;
}
