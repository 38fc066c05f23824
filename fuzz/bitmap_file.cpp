// LoadImageA on bitmap bytes. A bitmap that loads has exactly the size its header announces,
// and its corner pixels, and none beyond them, read through a memory device context.
#include <windows.h>

#include <cstdint>
#include <initializer_list>

#include "FuzzSupport.h"

namespace {

// Relies on GetPixel returning CLR_INVALID for a point outside the selected bitmap. The caller
// keeps ownership of the bitmap.
void CheckPixels(HBITMAP bitmap, int width, int height) {
    HDC dc = CreateCompatibleDC(nullptr);
    fuzz::Require(dc != nullptr, "a memory device context");
    HGDIOBJ previous = SelectObject(dc, bitmap);
    fuzz::Require(previous != nullptr, "the bitmap goes into the context");
    // The last valid index is one less than the side; for a side of 1 both values are 0 and the
    // same pixel is read twice.
    for (int y : {0, height - 1}) {
        for (int x : {0, width - 1}) {
            fuzz::Require(GetPixel(dc, x, y) != CLR_INVALID, "the bitmap's corners read");
        }
    }
    fuzz::Require(GetPixel(dc, width, height - 1) == CLR_INVALID && GetPixel(dc, width - 1, height) == CLR_INVALID,
                  "no pixel beyond the bitmap");
    // The bitmap has to leave the context before the caller's DeleteObject, which fails on a
    // bitmap that is still selected.
    SelectObject(dc, previous);
    DeleteDC(dc);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::MemoryFile input;
    input.Write(data, size);
    // Zero for both sides, without LR_DEFAULTSIZE, asks for the bitmap's own size, which the
    // comparison with the header depends on.
    HANDLE image = LoadImageA(nullptr, input.Path(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    // A refusal is a valid outcome for arbitrary bytes; the checks below apply only to what
    // loaded.
    if (image == nullptr) return 0;
    BITMAP info = {};
    fuzz::Require(GetObjectA(image, sizeof(info), &info) == sizeof(info), "a loaded bitmap describes itself");
    long long width = 0;
    long long height = 0;
    fuzz::Require(fuzz::AnnouncedBitmapSize(data, size, width, height), "a loaded bitmap has a header");
    fuzz::Require(info.bmWidth == width && info.bmHeight == height, "a loaded bitmap has its header's size");
    CheckPixels(static_cast<HBITMAP>(image), info.bmWidth, info.bmHeight);
    DeleteObject(image);
    return 0;
}
