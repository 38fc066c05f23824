// SetPixel and GetPixel: one pixel, its GDI colour converted to and from the target's layout.
#include "gdi/DeviceContext.h"

using platform::DeviceContext;

COLORREF WINAPI SetPixel(HDC handle, int x, int y, COLORREF colour) {
    DeviceContext* dc = platform::FindDeviceContext(handle);
    platform::PixelImage image;
    // A point outside the image gives CLR_INVALID, the same answer as a bad handle or a window
    // without pixels.
    if (!dc || !platform::TargetOf(dc, &image) || !image.Contains(x, y)) return CLR_INVALID;
    const std::uint32_t raw = platform::EncodeColour(image, platform::RgbFromColorref(colour));
    platform::WriteRaw(image, x, y, raw);
    platform::TargetChanged(dc, RECT{x, y, x + 1, y + 1});
    // Decoding the stored value returns the colour the pixel really took, which can differ from
    // the one asked for where the layout has fewer bits or a palette.
    return platform::ColorrefFromRgb(platform::DecodeColour(image, raw));
}

COLORREF WINAPI GetPixel(HDC handle, int x, int y) {
    DeviceContext* dc = platform::FindDeviceContext(handle);
    platform::PixelImage image;
    if (!dc || !platform::TargetOf(dc, &image) || !image.Contains(x, y)) return CLR_INVALID;
    return platform::ColorrefFromRgb(platform::DecodeColour(image, platform::ReadRaw(image, x, y)));
}
