// The layer's GDI objects behind HGDIOBJ handles: brushes, pens, fonts and bitmaps, and the
// table of the live ones, so that a stale or foreign handle is refused instead of followed.
#pragma once

#include "ddraw/PixelImage.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace platform {

struct DeviceContext;

enum class GdiKind { Brush, Pen, Font, Bitmap };

struct GdiObject {
    explicit GdiObject(GdiKind kind_) : kind(kind_) {}
    virtual ~GdiObject() = default;
    GdiKind kind;
    bool stock = false;
};

struct GdiBrush : GdiObject {
    GdiBrush(bool hollow_, COLORREF colour_) : GdiObject(GdiKind::Brush), hollow(hollow_), colour(colour_) {}
    bool hollow;
    COLORREF colour;
};

struct GdiPen : GdiObject {
    GdiPen(bool invisible_, COLORREF colour_) : GdiObject(GdiKind::Pen), invisible(invisible_), colour(colour_) {}
    bool invisible;
    COLORREF colour;
};

struct GdiFont : GdiObject {
    GdiFont() : GdiObject(GdiKind::Font) {}
};

// A device-dependent bitmap: 32 bits a pixel, 0x00RRGGBB, top row first.
struct GdiBitmap : GdiObject {
    GdiBitmap(int width_, int height_);
    int width;
    int height;
    std::vector<std::uint32_t> pixels;
    DeviceContext* selectedInto = nullptr;

    PixelImage Image();
};

// The live object a handle names, or null (also for stock objects' handles: they are live).
GdiObject* FindObject(HGDIOBJ handle);

// Adds a new object to the table and returns its handle.
HGDIOBJ AddObject(GdiObject* object);

// Takes an object out of the table and frees it.
void RemoveObject(GdiObject* object);

// The default bitmap of a fresh memory device context (1 × 1, stock).
GdiBitmap* DefaultBitmap();

// The brush colour for a brush handle, as 0x00BBGGRR; false for hollow or unknown brushes.
// Small handle values n stand for the system colour n - 1.
bool BrushColour(HBRUSH brush, COLORREF* colour);

}  // namespace platform
