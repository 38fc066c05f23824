/*
 * Copies pixels between images, converting colours where layouts or palettes differ. ConvertPixels
 * passes each row to ConvertRow, which picks a plain memory copy, a loop for one pair of RGB
 * layouts, or the slow ConvertRowGeneric. StretchConvertPixels clips first, then uses
 * ConvertPixels if nothing is scaled, and otherwise fetches source pixels one at a time. Source
 * rectangles are not checked against the image, so callers must keep them inside.
 */
#include "ddraw/PixelConvert.h"

#include "ddraw/Widen565.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// The conversion loops run for every screen blit of every paint: they are vectorised, in an
// AVX2 version too that is chosen at run time where the processor has it.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define ZARN_CONVERSION_LOOP \
    __attribute__((target_clones("avx2", "default"), optimize("tree-vectorize", "vect-cost-model=dynamic")))
#else
#define ZARN_CONVERSION_LOOP
#endif

// Widens each 5-bit channel to 8 bits by repeating its top three bits below it: red 16 (0x4000)
// gives 0x800000 | 0x040000, that is 132. `fixed` is merged into every pixel.
ZARN_CONVERSION_LOOP void Rgb555ToRgb32(const std::uint16_t* source, std::uint32_t* dest, int count,
                                        std::uint32_t fixed) {
    for (int i = 0; i < count; ++i) {
        const std::uint32_t p = source[i];
        dest[i] = fixed | ((p & 0x7C00) << 9) | ((p & 0x7000) << 4) | ((p & 0x03E0) << 6) | ((p & 0x0380) << 1) |
                  ((p & 0x001F) << 3) | ((p & 0x001C) >> 2);
    }
}

ZARN_CONVERSION_LOOP void Rgb32ToRgb32(const std::uint32_t* source, std::uint32_t* dest, int count, std::uint32_t fixed) {
    // The source's top byte is dropped, so those bits come from `fixed` alone.
    for (int i = 0; i < count; ++i) dest[i] = (source[i] & 0x00FFFFFF) | fixed;
}

ZARN_CONVERSION_LOOP void Rgb32ToRgb565(const std::uint32_t* source, std::uint16_t* dest, int count) {
    for (int i = 0; i < count; ++i) {
        const std::uint32_t p = source[i];
        // Keeps the top 5, 6 and 5 bits of the channels without rounding: 0x00FF8040 becomes
        // 0xF800 | 0x0400 | 0x0008 = 0xFC08.
        dest[i] = static_cast<std::uint16_t>(((p >> 8) & 0xF800) | ((p >> 5) & 0x07E0) | ((p >> 3) & 0x001F));
    }
}

ZARN_CONVERSION_LOOP void Rgb32ToRgb555(const std::uint32_t* source, std::uint16_t* dest, int count) {
    for (int i = 0; i < count; ++i) {
        const std::uint32_t p = source[i];
        dest[i] = static_cast<std::uint16_t>(((p >> 9) & 0x7C00) | ((p >> 6) & 0x03E0) | ((p >> 3) & 0x001F));
    }
}

// Pixel by pixel through 0x00RRGGBB, remembering the last conversion (palette searches are slow).
void ConvertRowGeneric(const PixelImage& source, int sourceX, int sourceY, const PixelImage& dest, int destX,
                       int destY, int width) {
    // The flag is needed because any raw value, 0 included, may be the first pixel.
    bool cached = false;
    std::uint32_t lastRaw = 0, lastResult = 0;
    for (int i = 0; i < width; ++i) {
        const std::uint32_t raw = ReadRaw(source, sourceX + i, sourceY);
        if (!cached || raw != lastRaw) {
            lastRaw = raw;
            lastResult = EncodeColour(dest, DecodeColour(source, raw));
            cached = true;
        }
        WriteRaw(dest, destX + i, destY, lastResult);
    }
}

// Tells whether raw values can be copied unchanged. For indexed layouts the palettes must match
// too, by pointer or by content, with a null palette standing for the layout's default.
bool SameColours(const PixelImage& source, const PixelImage& dest) {
    if (source.layout != dest.layout) return false;
    if (!IsIndexed(source.layout)) return true;
    const PALETTEENTRY* a = source.palette ? source.palette : DefaultPalette(source.layout);
    const PALETTEENTRY* b = dest.palette ? dest.palette : DefaultPalette(dest.layout);
    return a == b || std::memcmp(a, b, 256 * sizeof(PALETTEENTRY)) == 0;
}

void ConvertRow(const PixelImage& source, int sourceX, int sourceY, const PixelImage& dest, int destX, int destY,
                int width) {
    const std::uint8_t* from = source.Row(sourceY);
    std::uint8_t* to = dest.Row(destY);
    const int bits = BitsPerPixel(source.layout);
    // Indexed4 is left out because two pixels share a byte and a row may start at an odd x. Rgb32
    // with fixed bits is left out because a plain copy would not set them.
    if (SameColours(source, dest) && bits >= 8 && !(bits == 32 && dest.fixedBits)) {
        std::memcpy(to + destX * bits / 8, from + sourceX * bits / 8, static_cast<std::size_t>(width) * bits / 8);
        return;
    }
    // Each of these pointers is used only in the branches below whose layout has that pixel size.
    auto* from16 = reinterpret_cast<const std::uint16_t*>(from) + sourceX;
    auto* from32 = reinterpret_cast<const std::uint32_t*>(from) + sourceX;
    auto* to16 = reinterpret_cast<std::uint16_t*>(to) + destX;
    auto* to32 = reinterpret_cast<std::uint32_t*>(to) + destX;
    const PixelLayout s = source.layout, d = dest.layout;
    if (s == PixelLayout::Rgb565 && d == PixelLayout::Rgb32) return Widen565(from16, to32, width, dest.fixedBits);
    if (s == PixelLayout::Rgb555 && d == PixelLayout::Rgb32) return Rgb555ToRgb32(from16, to32, width, dest.fixedBits);
    if (s == PixelLayout::Rgb32 && d == PixelLayout::Rgb32) return Rgb32ToRgb32(from32, to32, width, dest.fixedBits);
    if (s == PixelLayout::Rgb32 && d == PixelLayout::Rgb565) return Rgb32ToRgb565(from32, to16, width);
    if (s == PixelLayout::Rgb32 && d == PixelLayout::Rgb555) return Rgb32ToRgb555(from32, to16, width);
    // Left for here are conversions to or from an indexed layout, Indexed4 onto itself, and those
    // between Rgb565 and Rgb555.
    ConvertRowGeneric(source, sourceX, sourceY, dest, destX, destY, width);
}

}  // namespace

void ConvertPixels(const PixelImage& source, int sourceX, int sourceY, const PixelImage& dest, int destX,
                   int destY, int width, int height) {
    for (int y = 0; y < height; ++y) ConvertRow(source, sourceX, sourceY + y, dest, destX, destY + y, width);
}

void StretchConvertPixels(const PixelImage& source, const RECT& sourceRect, const PixelImage& dest,
                          const RECT& destRect, const RECT& visible) {
    const long long sourceWidth = sourceRect.right - sourceRect.left, sourceHeight = sourceRect.bottom - sourceRect.top;
    const long long destWidth = destRect.right - destRect.left, destHeight = destRect.bottom - destRect.top;
    const int left = std::max(destRect.left, visible.left), right = std::min(destRect.right, visible.right);
    const int top = std::max(destRect.top, visible.top), bottom = std::min(destRect.bottom, visible.bottom);
    if (left >= right || top >= bottom) return;
    if (sourceWidth == destWidth && sourceHeight == destHeight) {
        // The source start moves by as much as clipping cut off: with destRect.left 10 and
        // visible.left 15, copying begins 5 pixels into the source rectangle.
        ConvertPixels(source, sourceRect.left + (left - destRect.left), sourceRect.top + (top - destRect.top), dest,
                      left, top, right - left, bottom - top);
        return;
    }
    // Source columns are worked out once, not for every row. Offsets count from destRect.left, not
    // from the clipped edge, so clipping does not shift the scaled picture. Stretching 4 pixels to
    // 8 picks 0, 0, 1, 1, 2, 2, 3, 3. The products are 64-bit.
    std::vector<int> columns(right - left);
    for (int x = left; x < right; ++x)
        columns[x - left] = sourceRect.left + static_cast<int>((x - destRect.left) * sourceWidth / destWidth);
    const bool same = SameColours(source, dest);
    for (int y = top; y < bottom; ++y) {
        const int sourceY = sourceRect.top + static_cast<int>((y - destRect.top) * sourceHeight / destHeight);
        for (int x = left; x < right; ++x) {
            const std::uint32_t raw = ReadRaw(source, columns[x - left], sourceY);
            // With equal colours the raw value is kept, which skips the palette search and
            // preserves the index even where a palette repeats a colour.
            WriteRaw(dest, x, y, same ? raw : EncodeColour(dest, DecodeColour(source, raw)));
        }
    }
}

}  // namespace platform
