// FillRect: paints a rectangle with a brush (a solid colour or a system colour).
#include "ddraw/Blitter.h"
#include "gdi/DeviceContext.h"

#include <algorithm>

int WINAPI FillRect(HDC handle, const RECT* rect, HBRUSH brush) {
    platform::DeviceContext* dc = platform::FindDeviceContext(handle);
    COLORREF colour;
    platform::PixelImage image;
    // A hollow or unknown brush ends here with 0, before a pixel is touched.
    if (!dc || !rect || !platform::BrushColour(brush, &colour) || !platform::TargetOf(dc, &image)) return 0;
    // Clips to the image: on one 100 pixels wide, left -5 and right 200 become 0 and 100.
    const RECT area = {std::max<LONG>(rect->left, 0), std::max<LONG>(rect->top, 0), std::min<LONG>(rect->right, image.width),
                       std::min<LONG>(rect->bottom, image.height)};
    // An empty, inverted or wholly clipped rectangle counts as success, with no change reported.
    if (area.left >= area.right || area.top >= area.bottom) return 1;
    const std::uint32_t raw = platform::EncodeColour(image, platform::RgbFromColorref(colour));
    platform::FillPixels(image, area, raw);
    platform::TargetChanged(dc, area);
    return 1;
}
