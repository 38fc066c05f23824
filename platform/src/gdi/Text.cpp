// Text output: TextOutA with the context's text colour and background mode.
#include "gdi/DeviceContext.h"
#include "qt/TextPainter.h"

using platform::DeviceContext;

int WINAPI SetBkMode(HDC handle, int mode) {
    DeviceContext* dc = platform::FindDeviceContext(handle);
    // Both valid modes are nonzero, so 0 can only mean failure.
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    const int previous = dc->backgroundMode;
    dc->backgroundMode = mode;
    return previous;
}

namespace {

// Sets one colour of a context and returns the one it had.
COLORREF ExchangeColour(HDC handle, COLORREF DeviceContext::*field, COLORREF colour) {
    // The member pointer chooses the text or background colour, so both setters share this check
    // and exchange. The new colour is just stored; TextOutA reads it when it next draws.
    DeviceContext* dc = platform::FindDeviceContext(handle);
    if (!dc) return CLR_INVALID;
    const COLORREF previous = dc->*field;
    dc->*field = colour;
    return previous;
}

}  // namespace

COLORREF WINAPI SetBkColor(HDC handle, COLORREF colour) {
    return ExchangeColour(handle, &DeviceContext::backgroundColour, colour);
}

COLORREF WINAPI SetTextColor(HDC handle, COLORREF colour) {
    return ExchangeColour(handle, &DeviceContext::textColour, colour);
}

BOOL WINAPI TextOutA(HDC handle, int x, int y, LPCSTR text, int length) {
    DeviceContext* dc = platform::FindDeviceContext(handle);
    platform::PixelImage image;
    // Null text is accepted with length 0, but a negative length is not. The target is fetched
    // before the empty case is answered, so empty text still fails on a window that is gone.
    if (!dc || length < 0 || (length > 0 && !text) || !platform::TargetOf(dc, &image)) return FALSE;
    if (length == 0) return TRUE;
    platform::TextStyle style;
    style.colour = platform::RgbFromColorref(dc->textColour);
    style.opaque = dc->backgroundMode == OPAQUE;
    style.background = platform::RgbFromColorref(dc->backgroundColour);
    RECT changed;
    if (!platform::PaintNarrowText(image, x, y, text, length, style, &changed)) return FALSE;
    // Painting may succeed without touching a pixel; an empty rectangle is then not reported.
    if (changed.left < changed.right) platform::TargetChanged(dc, changed);
    return TRUE;
}
