#include "views/CellValueMarks.h"

#include "Tool/graphics/DrawShadowText.h"
#include "Tool/graphics/cDisplay.h"
#include "Tool/graphics/cPicture.h"

#include <cstdio>
#include <iterator>

namespace {

constexpr COLORREF kColours[] = {
    RGB(230, 25, 75),   RGB(60, 180, 75),   RGB(255, 225, 25),  RGB(0, 130, 200),
    RGB(245, 130, 48),  RGB(145, 30, 180),  RGB(70, 240, 240),  RGB(240, 50, 230),
    RGB(210, 245, 60),  RGB(250, 190, 212), RGB(0, 128, 128),   RGB(220, 190, 255),
    RGB(170, 110, 40),  RGB(255, 250, 200), RGB(128, 0, 0),     RGB(255, 255, 255),
};

constexpr int kTextInset = 2;  // pixels between a cell's corner and its number

// A colour in the back buffer's 16-bit layout (5-5-5 or 5-6-5).
WORD Pixel16(COLORREF colour) {
    const unsigned red = GetRValue(colour) >> 3, blue = GetBValue(colour) >> 3;
    if (g_Display.GetPixelLayout() == 1) return static_cast<WORD>(red << 10 | (GetGValue(colour) >> 3) << 5 | blue);
    return static_cast<WORD>(red << 11 | (GetGValue(colour) >> 2) << 5 | blue);
}

// Half of each channel of both, which drops each channel's lowest bit before the sum.
WORD Mix16(WORD a, WORD b) {
    const WORD keep = g_Display.GetPixelLayout() == 1 ? 0x7BDE : 0xF7DE;
    return static_cast<WORD>(((a & keep) >> 1) + ((b & keep) >> 1));
}

// A number may reach past `area`: the paint composes the whole damaged part again before
// any of it is shown.
void DrawNumbers(cPicture& target, const std::vector<sCellMark>& marks) {
    HDC dc;
    if (!target.GetDC(&dc)) return;
    char text[8];
    for (const sCellMark& mark : marks) {
        std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(mark.value));
        DrawShadowText(dc, mark.place.left + kTextInset, mark.place.top + kTextInset, text, RGB(255, 255, 255),
                       RGB(0, 0, 0));
    }
    target.ReleaseDC(dc);
}

// The colour is mixed into the cell's pixels where they lie in `area`. The editor's display
// is 16 bits a pixel; on any other there is no mixing and no colour.
void DrawColour(cPicture& target, const sCellMark& mark, const cRect& area) {
    cRect place = mark.place;
    DDPIXELFORMAT format{};
    format.dwSize = sizeof format;
    if (!area.Clip(place) || !target.GetPixelFormat(format) || format.dwRGBBitCount != 16) return;
    auto* pixels = static_cast<BYTE*>(target.Lock(&place, DDLOCK_WAIT));
    if (!pixels) return;
    const WORD colour = Pixel16(CellValueColour(mark.value));
    for (int y = 0; y < place.Height(); ++y) {
        auto* row = reinterpret_cast<WORD*>(pixels + y * target.GetPitch());
        for (int x = 0; x < place.Width(); ++x) row[x] = Mix16(row[x], colour);
    }
    target.Unlock();
}

}  // namespace

COLORREF CellValueColour(std::uint16_t value) { return kColours[value % std::size(kColours)]; }

void DrawCellMarks(cPicture& target, const std::vector<sCellMark>& marks, int cellSize, const cRect& area) {
    if (marks.empty()) return;
    if (cellSize >= kNumberCellSize) {
        DrawNumbers(target, marks);
        return;
    }
    for (const sCellMark& mark : marks) DrawColour(target, mark, area);
}
