/*
 * Keeps the table of live GDI objects and builds the stock ones that are there from first use.
 * Handles are object addresses: creating code adds an object and gets its handle, later calls look
 * the handle up before following it, and removal both unlists and frees. Stock objects carry a
 * flag that deletion and selection check, since several contexts can share them.
 */
#include "gdi/GdiObject.h"

#include <unordered_set>

namespace platform {

GdiBitmap::GdiBitmap(int width_, int height_)
    : GdiObject(GdiKind::Bitmap), width(width_), height(height_),
      pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

PixelImage GdiBitmap::Image() {
    PixelImage image;
    // The image points into the bitmap's own vector, so drawing through it changes the bitmap; it
    // must not outlive the bitmap or a resize of the vector.
    image.bits = reinterpret_cast<std::uint8_t*>(pixels.data());
    image.width = width;
    image.height = height;
    image.pitch = width * 4;
    image.layout = PixelLayout::Rgb32;
    return image;
}

namespace {

std::unordered_set<GdiObject*>& LiveObjects() {
    static std::unordered_set<GdiObject*> live;
    return live;
}

GdiObject* Stock(GdiObject* object) {
    object->stock = true;
    LiveObjects().insert(object);
    return object;
}

}  // namespace

GdiObject* FindObject(HGDIOBJ handle) {
    GetStockObject(WHITE_BRUSH);  // the stock objects join the table on first use
    auto* object = static_cast<GdiObject*>(handle);
    return LiveObjects().count(object) ? object : nullptr;
}

HGDIOBJ AddObject(GdiObject* object) {
    LiveObjects().insert(object);
    return object;
}

// Checks neither the stock flag nor whether a context still has the object selected; DeleteObject
// does both before it calls this.
void RemoveObject(GdiObject* object) {
    LiveObjects().erase(object);
    delete object;
}

GdiBitmap* DefaultBitmap() {
    static GdiBitmap* bitmap = static_cast<GdiBitmap*>(Stock(new GdiBitmap(1, 1)));
    return bitmap;
}

bool BrushColour(HBRUSH brush, COLORREF* colour) {
    const auto value = reinterpret_cast<std::uintptr_t>(brush);
    // Must come before the table lookup, as these values are no addresses: COLOR_WINDOW + 1 is 6
    // and gives GetSysColor(5). A null brush is 0 and goes on to the lookup.
    if (value >= 1 && value <= COLOR_INFOBK + 1) {
        *colour = GetSysColor(static_cast<int>(value) - 1);
        return true;
    }
    GdiObject* object = FindObject(brush);
    if (!object || object->kind != GdiKind::Brush) return false;
    auto* solid = static_cast<GdiBrush*>(object);
    if (solid->hollow) return false;
    *colour = solid->colour;
    return true;
}

}  // namespace platform

using platform::GdiBrush;
using platform::GdiFont;
using platform::GdiObject;
using platform::GdiPen;

HGDIOBJ WINAPI GetStockObject(int object) {
    // The order is that of the stock numbers, 0 for WHITE_BRUSH to 8 for NULL_PEN, because the
    // number is used as the index. Stock fills the table directly; a call to FindObject from here
    // would re-enter this function while its statics are still being set up.
    static GdiObject* const stock[] = {
        platform::Stock(new GdiBrush(false, RGB(255, 255, 255))),  // WHITE_BRUSH
        platform::Stock(new GdiBrush(false, RGB(192, 192, 192))),  // LTGRAY_BRUSH
        platform::Stock(new GdiBrush(false, RGB(128, 128, 128))),  // GRAY_BRUSH
        platform::Stock(new GdiBrush(false, RGB(64, 64, 64))),     // DKGRAY_BRUSH
        platform::Stock(new GdiBrush(false, RGB(0, 0, 0))),        // BLACK_BRUSH
        platform::Stock(new GdiBrush(true, 0)),                    // NULL_BRUSH
        platform::Stock(new GdiPen(false, RGB(255, 255, 255))),    // WHITE_PEN
        platform::Stock(new GdiPen(false, RGB(0, 0, 0))),          // BLACK_PEN
        platform::Stock(new GdiPen(true, 0)),                      // NULL_PEN
    };
    static GdiObject* const font = platform::Stock(new GdiFont());
    if (object >= 0 && object < static_cast<int>(std::size(stock))) return stock[object];
    if (object == SYSTEM_FONT || object == DEFAULT_GUI_FONT) return font;
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
}
