// The thumbnail's cells. Each cell copies the top-left 2 x 2 pixels of its tile to a square
// whose top-left pixel is the cell's own, row by row and left to right, so later squares cover
// the pixels they share with earlier ones; a cell whose index names no tile draws nothing.
// A view full of map would take a million such blits a paint, so on displays whose pixels are
// whole bytes the squares are written straight into the locked back buffer, in the same order
// and clipped to the back buffer as the blits are: the image is the same.
#include "cBrelMapThumbWindow.h"

#include "Tool/cDisplay.h"
#include "Tool/cTileMap.h"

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

template <class Pixel>
void PutPixel(const sSquareTarget& target, int x, int y, Pixel value) {
    if (x < 0 || y < 0 || x >= target.width || y >= target.height) return;
    std::memcpy(target.bits + static_cast<std::ptrdiff_t>(y) * target.pitch + x * sizeof(Pixel), &value, sizeof(Pixel));
}

// The square of one cell with its top-left pixel at (x, y) of the target.
template <class Pixel>
void PutSquare(const sSquareTarget& target, int x, int y, const std::array<Pixel, 4>& patch) {
    if (x >= 0 && y >= 0 && x + 1 < target.width && y + 1 < target.height) {
        BYTE* top = target.bits + static_cast<std::ptrdiff_t>(y) * target.pitch + x * sizeof(Pixel);
        std::memcpy(top, &patch[0], 2 * sizeof(Pixel));
        std::memcpy(top + target.pitch, &patch[2], 2 * sizeof(Pixel));
        return;
    }
    PutPixel(target, x, y, patch[0]);
    PutPixel(target, x + 1, y, patch[1]);
    PutPixel(target, x, y + 1, patch[2]);
    PutPixel(target, x + 1, y + 1, patch[3]);
}

// Cell (posV + i, posH + j) goes to (originX + j, originY + i) of the target.
template <class Pixel>
void PutSquares(const sSquareTarget& target, cTileMap& map, int posH, int posV, int originX, int originY,
                const cRect& client) {
    const std::vector<std::array<Pixel, 4>> patches = ReadPatches<Pixel>(map.GetTileSet());
    const int count = static_cast<int>(patches.size());
    for (int i = 0; i < client.Height(); ++i) {
        const int row = posV + i;
        if (row < 0 || row >= map.GetHeight()) continue;
        for (int j = 0; j < client.Width(); ++j) {
            const int column = posH + j;
            if (column < 0 || column >= map.GetWidth()) continue;
            const int index = map.CellAt(row, column)->tileIndex;
            if (index < count) PutSquare(target, originX + j, originY + i, patches[index]);
        }
    }
}

}  // namespace

void cBrelMapThumbWindow::DrawCells(const cRect& screen, const cRect& client) {
    const int pixelBytes = PixelBytes(g_Display.GetBackBuffer());
    if (pixelBytes == 0)
        DrawCellsByBlits(screen, client);
    else
        DrawCellsInPlace(screen, client, pixelBytes);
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

void cBrelMapThumbWindow::DrawCellsInPlace(const cRect& screen, const cRect& client, int pixelBytes) {
    cPicture& backBuffer = g_Display.GetBackBuffer();
    cRect area = screen;
    area.right += 1;
    area.bottom += 1;
    cRect bounds;
    bounds.Set(0, 0, backBuffer.GetWidth(), backBuffer.GetHeight());
    if (!bounds.Clip(area)) return;
    BYTE* bits = static_cast<BYTE*>(backBuffer.Lock(&area, DDLOCK_WAIT));
    if (!bits) return;
    const sSquareTarget target = {bits, backBuffer.GetPitch(), area.Width(), area.Height()};
    const int posH = GetScrollPos(SB_HORZ);
    const int posV = GetScrollPos(SB_VERT);
    const int x = screen.left - area.left;
    const int y = screen.top - area.top;
    if (pixelBytes == 1) PutSquares<std::uint8_t>(target, *m_pTileMap, posH, posV, x, y, client);
    if (pixelBytes == 2) PutSquares<std::uint16_t>(target, *m_pTileMap, posH, posV, x, y, client);
    if (pixelBytes == 4) PutSquares<std::uint32_t>(target, *m_pTileMap, posH, posV, x, y, client);
    backBuffer.Unlock();
}
