// Lines with the selected pen and the context's raster operation: MoveToEx, LineTo, SetROP2.
#include "gdi/DeviceContext.h"
#include "gdi/RasterOp.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

// The bits of a raw pixel that carry its colour or index in the given layout.
std::uint32_t ChannelBits(PixelLayout layout) {
    switch (layout) {
        case PixelLayout::Rgb565: return 0xFFFF;
        case PixelLayout::Rgb555: return 0x7FFF;
        case PixelLayout::Rgb32: return 0x00FFFFFF;
        case PixelLayout::Indexed8: return 0xFF;
        case PixelLayout::Indexed4: return 0x0F;
    }
    return 0;
}

// Plots one pixel of a line, combined with what is there by the raster operation.
struct LinePlotter {
    const PixelImage& image;
    int rop2;
    std::uint32_t pen;
    RECT changed{};
    bool any = false;

    void Plot(int x, int y) {
        // Clipping is done pixel by pixel, so a line may start, end or run outside the image, and
        // pixels out there do not widen the changed area.
        if (!image.Contains(x, y)) return;
        const std::uint32_t mask = ChannelBits(image.layout);
        const std::uint32_t old = ReadRaw(image, x, y) & mask;
        // Operations that invert also set bits above the pixel, so the result is masked: R2_NOT on
        // 0x001F in Rgb565 gives 0xFFFFFFE0, stored as 0xFFE0.
        WriteRaw(image, x, y, ApplyRop2(rop2, pen, old) & mask);
        // The first pixel replaces the zeroed rectangle, which would otherwise stretch the area to
        // the image's top left corner.
        if (!any) changed = {x, y, x + 1, y + 1};
        changed = {std::min<LONG>(changed.left, x), std::min<LONG>(changed.top, y), std::max<LONG>(changed.right, x + 1),
                   std::max<LONG>(changed.bottom, y + 1)};
        any = true;
    }
};

// Bresenham's line from (x0, y0) to (x1, y1); the end point itself is not drawn.
void DrawLine(LinePlotter& plotter, int x0, int y0, int x1, int y1) {
    // dy is kept negative, so one error term serves both axes. From (0, 0) to (3, 1), dx is 3, dy
    // is -1 and the error starts at 2; the pixels plotted are (0, 0), (1, 0) and (2, 1).
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1, stepY = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (x0 != x1 || y0 != y1) {
        plotter.Plot(x0, y0);
        // Taken once before either step, so both tests see the same error and a diagonal move can
        // advance x and y in one round.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}

}  // namespace

}  // namespace platform

using platform::DeviceContext;

int WINAPI SetROP2(HDC handle, int mode) {
    DeviceContext* dc = platform::FindDeviceContext(handle);
    // Valid modes start at 1, so 0 is free to mean failure.
    if (!dc || mode < R2_BLACK || mode > R2_WHITE) return 0;
    const int previous = dc->rop2;
    dc->rop2 = mode;
    return previous;
}

int WINAPI GetROP2(HDC handle) {
    DeviceContext* dc = platform::FindDeviceContext(handle);
    return dc ? dc->rop2 : 0;
}

BOOL WINAPI MoveToEx(HDC handle, int x, int y, LPPOINT previous) {
    DeviceContext* dc = platform::FindDeviceContext(handle);
    if (!dc) return FALSE;
    if (previous) *previous = dc->position;
    dc->position = {x, y};
    return TRUE;
}

BOOL WINAPI LineTo(HDC handle, int x, int y) {
    DeviceContext* dc = platform::FindDeviceContext(handle);
    if (!dc) return FALSE;
    const POINT from = dc->position;
    // The position moves even when nothing gets drawn, as with an invisible pen, so that the next
    // line starts at the right place.
    dc->position = {x, y};
    // The cast holds because the pen field is filled just from the stock black pen or from objects
    // SelectObject found to be pens.
    auto* pen = static_cast<platform::GdiPen*>(platform::FindObject(dc->pen));
    platform::PixelImage image;
    if (!pen || pen->invisible || !platform::TargetOf(dc, &image)) return TRUE;
    platform::LinePlotter plotter{image, dc->rop2, platform::EncodeColour(image, platform::RgbFromColorref(pen->colour))};
    platform::DrawLine(plotter, from.x, from.y, x, y);
    if (plotter.any) platform::TargetChanged(dc, plotter.changed);
    return TRUE;
}
