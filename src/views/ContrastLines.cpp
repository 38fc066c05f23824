/*
 * Draws by XOR into the locked back buffer: Begin derives the flip mask from the display's channel
 * masks and locks the clipped area, Row and Column clip their runs to it, and End unlocks. Row and
 * Column are valid only between a Begin that returned true and End. A pixel crossed twice gets its
 * old colour back, so DrawGrid and DrawFrame lay out runs that do not overlap.
 */
#include "views/ContrastLines.h"

#include "Tool/graphics/cDisplay.h"

#include <algorithm>
#include <cstring>

namespace {

// The highest set bit, or 0 for an empty mask; the loop ends when the probe is shifted out.
DWORD TopBit(DWORD mask) {
    DWORD bit = 0;
    for (DWORD probe = 1; probe; probe <<= 1)
        if (mask & probe) bit = probe;
    return bit;
}

}  // namespace

bool cContrastLines::Begin(const cRect& area) {
    cPicture& backBuffer = g_Display.GetBackBuffer();
    DDPIXELFORMAT format{};
    format.dwSize = sizeof(format);
    if (!backBuffer.GetPixelFormat(format) || !(format.dwFlags & DDPF_RGB)) return false;
    if (format.dwRGBBitCount != 16 && format.dwRGBBitCount != 32) return false;
    m_PixelBytes = static_cast<int>(format.dwRGBBitCount / 8);
    // With 5-6-5 pixels the masks 0xF800, 0x07E0 and 0x001F give 0x8000 | 0x0400 | 0x0010 =
    // 0x8410.
    m_Flip = TopBit(format.dwRBitMask) | TopBit(format.dwGBitMask) | TopBit(format.dwBBitMask);
    cRect bounds;
    bounds.Set(0, 0, backBuffer.GetWidth(), backBuffer.GetHeight());
    m_Area = area;
    if (!bounds.Clip(m_Area)) return false;
    m_pBits = static_cast<BYTE*>(backBuffer.Lock(&m_Area, DDLOCK_WAIT));
    m_Pitch = backBuffer.GetPitch();
    return m_pBits != nullptr;
}

void cContrastLines::End() {
    if (m_pBits) g_Display.GetBackBuffer().Unlock();
    m_pBits = nullptr;
}

void cContrastLines::Flip(int x, int y) {
    // The lock's pointer is to the area's top-left pixel, not the buffer's, hence the
    // subtractions.
    BYTE* at = m_pBits + static_cast<std::ptrdiff_t>(y - m_Area.top) * m_Pitch + (x - m_Area.left) * m_PixelBytes;
    DWORD pixel = 0;
    std::memcpy(&pixel, at, static_cast<std::size_t>(m_PixelBytes));
    pixel ^= m_Flip;
    std::memcpy(at, &pixel, static_cast<std::size_t>(m_PixelBytes));
}

void cContrastLines::Row(int x, int y, int count) {
    if (y < m_Area.top || y >= m_Area.bottom) return;
    for (int at = std::max<int>(x, m_Area.left); at < std::min<int>(x + count, m_Area.right); ++at) Flip(at, y);
}

void cContrastLines::Column(int x, int top, int bottom) {
    if (x < m_Area.left || x >= m_Area.right) return;
    for (int at = std::max<int>(top, m_Area.top); at < std::min<int>(bottom, m_Area.bottom); ++at) Flip(x, at);
}

void DrawGrid(const cPoint& origin, int cell, int columns, int rows, const cRect& area) {
    cRect map;
    map.Set(origin.x, origin.y, origin.x + columns * cell, origin.y + rows * cell);
    cRect part = area;
    cContrastLines lines;
    if (!map.Clip(part) || !lines.Begin(part)) return;
    // Whole rows along the cells' top edges; between them, the cells' left edges.
    const int firstColumn = (part.left - origin.x) / cell, lastColumn = (part.right - 1 - origin.x) / cell;
    // The part lies inside the map, so the offsets are not negative. Its bottom is exclusive: with
    // cells of 32 and a bottom offset of 64, the last row is 63 / 32 = 1.
    const int firstRow = (part.top - origin.y) / cell, lastRow = (part.bottom - 1 - origin.y) / cell;
    for (int row = firstRow; row <= lastRow; ++row) {
        const int top = origin.y + row * cell;
        lines.Row(part.left, top, part.Width());
        // The left edges start one pixel below the row's line, which would otherwise be flipped
        // back where they meet.
        for (int column = firstColumn; column <= lastColumn; ++column)
            lines.Column(origin.x + column * cell, top + 1, top + cell);
    }
    lines.End();
}

void DrawFrame(const cRect& frame, const cRect& area) {
    cRect part = area;
    cContrastLines lines;
    if (!frame.IsValid() || !lines.Begin(part)) return;
    lines.Row(frame.left, frame.top, frame.Width());
    // In a frame one pixel high both lines are the same, and the second would erase the first.
    if (frame.Height() > 1) lines.Row(frame.left, frame.bottom - 1, frame.Width());
    lines.Column(frame.left, frame.top + 1, frame.bottom - 1);
    if (frame.Width() > 1) lines.Column(frame.right - 1, frame.top + 1, frame.bottom - 1);
    lines.End();
}
