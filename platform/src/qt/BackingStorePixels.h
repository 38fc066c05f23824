// A client area's pixels: an image of one pixel per logical pixel that the window's drawing
// writes, put into the backing store of its top-level widget inside a paint of the store (Qt
// hands the store out only then) and flushed. Qt's painter puts them there, scaled to the
// device's pixels without smoothing where the desktop scales; parts other widgets cover are
// left to them.
#pragma once

#include "core/WindowBacking.h"

class QImage;
class QPainter;
class QRegion;
class QWidget;

namespace platform {

// The client area is the top-left `width` × `height` of `client`; `pixels` holds its pixels.
struct ClientPlace {
    QWidget* client = nullptr;
    QImage* pixels = nullptr;
    int width = 0;
    int height = 0;
};

// The client's pixels from its top-left corner, the image sized to the client area first
// (keeping what it holds, black where it grew); false when the client is not shown.
bool ClientBacking(const ClientPlace& place, PixelImage* out);

// Puts the uncovered part of `area` (null = all) of the client's pixels into the backing store,
// inside a paint of it, and flushes it.
void ShowClientBacking(const ClientPlace& place, const RECT* area);

// Writes `area` of the client's pixels through `draw` a band of rows at a time and puts each
// band's uncovered part into the backing store while the band is still in the processor's
// cache, all inside one paint of the store; flushed once. Without a store to show them in, the
// pixels are written all at once.
void DrawClientBacking(const ClientPlace& place, const RECT& area, const BandDrawer& draw);

// Paints `region` of the client's pixels with a painter in client coordinates, black beyond them.
void PaintClientPixels(const QImage& pixels, QPainter& painter, const QRegion& region);

}  // namespace platform
