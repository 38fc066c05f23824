// The thumbnail's cells. Each cell copies the top-left 2 x 2 pixels of its tile to a square
// whose top-left pixel is the cell's own, row by row and left to right, so later squares cover
// the pixels they share with earlier ones; a cell whose index names no tile draws nothing.
// A view full of map would take a million such blits a paint, so on displays whose pixels are
// whole bytes the finished image is written straight into the locked back buffer, each pixel
// once with the value the last square over it leaves, clipped as the blits are; the view's
// pixels that no square covers are written black there, as the view's clearing would leave
// them, so that the view is not cleared first.
#include "views/cBrelMapThumbWindow.h"

#include "Tool/graphics/cDisplay.h"
#include "Tool/map/cTileMap.h"
#include "views/ViewProtocol.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The locked part of the back buffer that the squares may reach.
struct sSquareTarget {
    BYTE* bits;
    int pitch;
    int width;
    int height;
};

// Bytes a pixel of the back buffer takes: 1, 2 or 4; 0 for any other depth.
int PixelBytes(cPicture& picture) {
    DDPIXELFORMAT format;
    if (!picture.GetPixelFormat(format)) return 0;
    const DWORD bits = format.dwRGBBitCount;
    return bits == 8 || bits == 16 || bits == 32 ? static_cast<int>(bits / 8) : 0;
}

// The top-left 2 x 2 pixels of every tile: top-left, top-right, bottom-left, bottom-right.
template <class Pixel>
std::vector<std::array<Pixel, 4>> ReadPatches(cTileSet& tileSet) {
    std::vector<std::array<Pixel, 4>> patches(tileSet.GetCount());
    cRect corner;
    corner.Set(0, 0, 2, 2);
    for (int index = 0; index < tileSet.GetCount(); ++index) {
        cPicture& tile = *tileSet.GetTile(index);
        const BYTE* bits = static_cast<const BYTE*>(tile.Lock(&corner, DDLOCK_WAIT));
        if (!bits) continue;
        std::memcpy(&patches[index][0], bits, 2 * sizeof(Pixel));
        std::memcpy(&patches[index][2], bits + tile.GetPitch(), 2 * sizeof(Pixel));
        tile.Unlock();
    }
    return patches;
}

// The patch of each client column's cell in one client row; null where the row or column lies
// outside the map or the cell names no tile.
template <class Pixel>
void RowPatches(cTileMap& map, const std::vector<std::array<Pixel, 4>>& patches, int row, int posH, int width,
                std::vector<const std::array<Pixel, 4>*>& out) {
    std::fill(out.begin(), out.end(), nullptr);
    if (row < 0 || row >= map.GetHeight()) return;
    const int count = static_cast<int>(patches.size());
    for (int j = 0; j < width; ++j) {
        const int column = posH + j;
        if (column < 0 || column >= map.GetWidth()) continue;
        const int index = map.CellAt(row, column)->tileIndex;
        if (index < count) out[j] = &patches[index];
    }
}

// Pixel (j, i) is covered by the squares of cells (i, j), (i, j - 1), (i - 1, j) and
// (i - 1, j - 1); of those that are drawn, the one drawn last shows: its own patch pixel,
// written once. Pixels no square covers are black in the view (`rowInView`: the row is the
// view's) and keep what the back buffer holds beyond it.
template <class Pixel>
void PutSquareRow(const sSquareTarget& target, int y, int originX, int width, bool rowInView,
                  const std::vector<const std::array<Pixel, 4>*>& above,
                  const std::vector<const std::array<Pixel, 4>*>& here) {
    Pixel* out = reinterpret_cast<Pixel*>(target.bits + static_cast<std::ptrdiff_t>(y) * target.pitch);
    const int first = std::max(0, -originX);
    const int last = std::min(width, target.width - 1 - originX);
    for (int j = first; j <= last; ++j) {
        const bool inside = j < width;
        if (inside && here[j]) out[originX + j] = (*here[j])[0];
        else if (j > 0 && here[j - 1]) out[originX + j] = (*here[j - 1])[1];
        else if (inside && above[j]) out[originX + j] = (*above[j])[2];
        else if (j > 0 && above[j - 1]) out[originX + j] = (*above[j - 1])[3];
        else if (inside && rowInView) out[originX + j] = 0;
    }
}

// Whether map row `row` has a cell under every client column and each of them names a tile:
// then each cell's own square is drawn last over its top-left pixel.
bool RowAllTiles(cTileMap& map, int row, int posH, int width, int count) {
    if (width <= 0 || row < 0 || row >= map.GetHeight() || posH < 0 || posH + width > map.GetWidth()) return false;
    const cMapCell* cells = map.CellAt(row, posH);
    int highest = 0;
    for (int j = 0; j < width; ++j) highest = std::max<int>(highest, cells[j].tileIndex);
    return highest < count;
}

// A row of pixels under a row of cells that all name tiles: each pixel is its cell's top-left
// patch pixel, looked up straight from the tile index; the pixel right of the last cell is
// that cell's top-right one.
template <class Pixel>
void PutTileRow(const sSquareTarget& target, int y, int originX, int width, const cMapCell* cells,
                const std::vector<std::array<Pixel, 4>>& patches) {
    Pixel* out = reinterpret_cast<Pixel*>(target.bits + static_cast<std::ptrdiff_t>(y) * target.pitch);
    const int first = std::max(0, -originX);
    const int last = std::min(width, target.width - 1 - originX);
    const int lastCell = std::min(last, width - 1);
    for (int j = first; j <= lastCell; ++j) out[originX + j] = patches[cells[j].tileIndex][0];
    if (last == width) out[originX + width] = patches[cells[width - 1].tileIndex][1];
}

// Cell (posV + i, posH + j) goes to (originX + j, originY + i) of the target, its square
// reaching one pixel right and below. Rows of cells that all name tiles take the direct
// lookup; the others, and the row below the last, weigh the four squares over each pixel.
template <class Pixel>
void PutSquares(const sSquareTarget& target, cTileMap& map, int posH, int posV, int originX, int originY,
                const cRect& client) {
    const std::vector<std::array<Pixel, 4>> patches = ReadPatches<Pixel>(map.GetTileSet());
    const int count = static_cast<int>(patches.size());
    const int width = client.Width();
    std::vector<const std::array<Pixel, 4>*> above(width, nullptr), here(width, nullptr);
    int hereRow = -1;  // the client row whose patches `here` holds; row -1 has none
    for (int i = std::max(0, -originY); i <= client.Height() && originY + i < target.height; ++i) {
        const int y = originY + i;
        if (i < client.Height() && RowAllTiles(map, posV + i, posH, width, count)) {
            PutTileRow(target, y, originX, width, map.CellAt(posV + i, posH), patches);
            continue;
        }
        if (hereRow == i - 1) above.swap(here);
        else RowPatches(map, patches, posV + i - 1, posH, width, above);
        if (i < client.Height()) RowPatches(map, patches, posV + i, posH, width, here);
        else std::fill(here.begin(), here.end(), nullptr);
        hereRow = i;
        PutSquareRow(target, y, originX, width, i < client.Height(), above, here);
    }
}

}  // namespace

// In place every pixel of the view is written; the blits draw over the cleared view.
void cBrelMapThumbWindow::DrawCells(const cRect& screen, const cRect& client) {
    const int pixelBytes = PixelBytes(g_Display.GetBackBuffer());
    if (pixelBytes != 0 && DrawCellsInPlace(screen, client, pixelBytes)) return;
    ClearBackBuffer(screen);
    DrawCellsByBlits(screen, client);
}

void cBrelMapThumbWindow::DrawCellsByBlits(const cRect& screen, const cRect& client) {
    cPicture& backBuffer = g_Display.GetBackBuffer();
    const int posH = GetScrollPos(SB_HORZ);
    const int posV = GetScrollPos(SB_VERT);
    cRect source;
    source.Set(0, 0, 2, 2);
    for (int i = 0; i < client.Height(); ++i) {
        for (int j = 0; j < client.Width(); ++j) {
            const int row = posV + i;
            const int column = posH + j;
            if (column < 0 || column >= m_pTileMap->GetWidth() || row < 0 || row >= m_pTileMap->GetHeight()) continue;
            const cPicture* picture = m_pTileMap->GetCellPicture(row, column);
            if (!picture) continue;
            cRect destination;
            destination.Set(screen.left + j, screen.top + i, screen.left + j + 2, screen.top + i + 2);
            backBuffer.Blt(&destination, *picture, &source, DDBLT_WAIT, nullptr);
        }
    }
}

bool cBrelMapThumbWindow::DrawCellsInPlace(const cRect& screen, const cRect& client, int pixelBytes) {
    cPicture& backBuffer = g_Display.GetBackBuffer();
    cRect area = screen;
    area.right += 1;
    area.bottom += 1;
    cRect bounds;
    bounds.Set(0, 0, backBuffer.GetWidth(), backBuffer.GetHeight());
    if (!bounds.Clip(area)) return false;
    BYTE* bits = static_cast<BYTE*>(backBuffer.Lock(&area, DDLOCK_WAIT));
    if (!bits) return false;
    const sSquareTarget target = {bits, backBuffer.GetPitch(), area.Width(), area.Height()};
    const int posH = GetScrollPos(SB_HORZ);
    const int posV = GetScrollPos(SB_VERT);
    const int x = screen.left - area.left;
    const int y = screen.top - area.top;
    if (pixelBytes == 1) PutSquares<std::uint8_t>(target, *m_pTileMap, posH, posV, x, y, client);
    if (pixelBytes == 2) PutSquares<std::uint16_t>(target, *m_pTileMap, posH, posV, x, y, client);
    if (pixelBytes == 4) PutSquares<std::uint32_t>(target, *m_pTileMap, posH, posV, x, y, client);
    backBuffer.Unlock();
    return true;
}
