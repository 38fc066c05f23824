// A client area's pixels in the backing store of its top-level widget: the memory Qt flushes to
// the window system as it is. Writing there and flushing is the one copy a frame takes on its
// way to the screen; parts that other widgets cover are left to them.
#pragma once

#include "core/WindowBacking.h"

class QWidget;

namespace platform {

// The client area is the top-left `width` × `height` of `client`.
struct ClientPlace {
    QWidget* client = nullptr;
    int width = 0;
    int height = 0;
};

// The client's pixels from its top-left corner, cut to what the backing store holds; false
// when the client is not shown, lies partly above or left of its window, or the store is not
// a plain image of one device pixel per pixel.
bool ClientBacking(const ClientPlace& place, PixelBuffer* out);

// Writes the parts of `area` that nothing covers, inside a paint of the backing store, and
// flushes them.
void DrawClientBacking(const ClientPlace& place, const RECT& area, const PartDrawer& draw);

// Flushes the uncovered part of `area` (null = all) after a write through ClientBacking.
void ShowClientBacking(const ClientPlace& place, const RECT* area);

}  // namespace platform
