/*
 * Fills rectangles and copies raw pixel values between images, with clipping, stretching and
 * colour keys. BlitPixels stages the source first when it overlaps the destination in the same
 * image, then builds a Mapping from drawn pixels to source pixels and hands it to a plain row
 * copy, a typed keyed loop or a pixel-by-pixel loop for 4-bit images. No colours are converted:
 * the destination's layout sets the pixel size for both images, so their layouts have to agree.
 * Only blits are clipped, and only by the visible rectangle; a fill's rectangle must already lie
 * inside its image.
 */
#include "ddraw/Blitter.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {

namespace {

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

// Writes the top row pixel by pixel, then copies its bytes to the rows below. The top row is
// written unconditionally, so the rectangle must not be empty; FillPixels checks that.
template <typename Pixel>
void FillRows(const PixelImage& image, const RECT& rect, Pixel value) {
    auto* first = reinterpret_cast<Pixel*>(image.Row(rect.top)) + rect.left;
    std::fill_n(first, Width(rect), value);
    const std::size_t bytes = static_cast<std::size_t>(Width(rect)) * sizeof(Pixel);
    for (int y = rect.top + 1; y < rect.bottom; ++y)
        std::memcpy(image.Row(y) + rect.left * sizeof(Pixel), first, bytes);
}

// Rectangles that do not meet give a width or height of zero or less, so the result must be tested
// before use.
RECT Intersect(const RECT& a, const RECT& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// Where one destination pixel reads its source: column and row of the source for each drawn
// column and row. Unscaled blits need no table: the source follows at a fixed offset.
struct Mapping {
    // The destination rectangle cut to the visible one, in destination coordinates.
    RECT drawn{};
    bool scaled = false;
    int offsetX = 0;
    int offsetY = 0;
    // Indexed from the left edge of the drawn part, not from the image's; filled only for a scaled
    // blit.
    std::vector<int> columns;
    std::vector<int> rows;

    int Column(int j) const { return scaled ? columns[j] : drawn.left + j + offsetX; }
    int Row(int i) const { return scaled ? rows[i] : drawn.top + i + offsetY; }
};

Mapping MapRects(const RECT& sourceRect, const RECT& destRect, const RECT& visible) {
    Mapping map;
    map.drawn = Intersect(destRect, visible);
    map.scaled = Width(sourceRect) != Width(destRect) || Height(sourceRect) != Height(destRect);
    map.offsetX = sourceRect.left - destRect.left;
    map.offsetY = sourceRect.top - destRect.top;
    // An empty destination rectangle leaves here too, which keeps the divisions below from
    // dividing by zero.
    if (!map.scaled || Width(map.drawn) <= 0 || Height(map.drawn) <= 0) return map;
    // Picks the nearest source column at or below the exact position, counted from the unclipped
    // destination edge so that clipping does not shift the picture. Stretching 4 columns to 8
    // reads 0 0 1 1 2 2 3 3; with the first three clipped off, the table starts at 1. The product
    // is taken as long long so that large sizes do not overflow an int.
    for (int x = map.drawn.left; x < map.drawn.right; ++x)
        map.columns.push_back(sourceRect.left + static_cast<int>(static_cast<long long>(x - destRect.left) *
                                                                 Width(sourceRect) / Width(destRect)));
    for (int y = map.drawn.top; y < map.drawn.bottom; ++y)
        map.rows.push_back(sourceRect.top + static_cast<int>(static_cast<long long>(y - destRect.top) *
                                                             Height(sourceRect) / Height(destRect)));
    return map;
}

// Short rows (a tile's) are copied inline in 16-byte pieces: a library call per row would
// cost more than the copy itself. The last piece ends at the row's end and may overlap the
// one before; the two rows never overlap each other.
void CopyRow(std::uint8_t* to, const std::uint8_t* from, std::size_t bytes) {
    // Below 16 bytes the closing piece would start before the row.
    if (bytes >= 256 || bytes < 16) {
        std::memcpy(to, from, bytes);
        return;
    }
    // For 40 bytes the loop copies pieces at 0 and 16, and the closing piece covers 24 to 39.
    for (std::size_t i = 0; i + 16 < bytes; i += 16) std::memcpy(to + i, from + i, 16);
    std::memcpy(to + bytes - 16, from + bytes - 16, 16);
}

// Only the first row's start is taken from the mapping; after that both pointers step by their own
// pitch, which holds only for an unscaled blit.
void CopyRows(const PixelImage& source, const PixelImage& dest, const Mapping& map) {
    const int bytesPerPixel = BitsPerPixel(dest.layout) / 8;
    const std::size_t bytes = static_cast<std::size_t>(Width(map.drawn)) * bytesPerPixel;
    const std::ptrdiff_t toPitch = dest.pitch, fromPitch = source.pitch;
    std::uint8_t* to = dest.Row(map.drawn.top) + map.drawn.left * bytesPerPixel;
    const std::uint8_t* from = source.Row(map.Row(0)) + map.Column(0) * bytesPerPixel;
    for (int rows = Height(map.drawn); rows > 0; --rows, to += toPitch, from += fromPitch) CopyRow(to, from, bytes);
}

// A source pixel matching the source key is left out; with a destination key, only pixels that
// hold that key now are overwritten. Scaled blits without keys come here as well, so an inactive
// source key must match nothing.
template <typename Pixel>
void CopyPixelsKeyed(const PixelImage& source, const PixelImage& dest, const Mapping& map, const ColourKey& sourceKey,
                     const ColourKey& destKey) {
    const int width = Width(map.drawn);
    for (int i = 0; i < Height(map.drawn); ++i) {
        const auto* from = reinterpret_cast<const Pixel*>(source.Row(map.Row(i)));
        auto* to = reinterpret_cast<Pixel*>(dest.Row(map.drawn.top + i)) + map.drawn.left;
        for (int j = 0; j < width; ++j) {
            const Pixel value = from[map.Column(j)];
            if (sourceKey.Matches(value)) continue;
            if (destKey.active && !destKey.Matches(to[j])) continue;
            to[j] = value;
        }
    }
}

// Follows the same key rules through ReadRaw and WriteRaw, because a 4-bit pixel has no address of
// its own.
void CopyPixelsGeneric(const PixelImage& source, const PixelImage& dest, const Mapping& map, const ColourKey& sourceKey,
                       const ColourKey& destKey) {
    for (int i = 0; i < Height(map.drawn); ++i) {
        const int y = map.drawn.top + i;
        for (int j = 0; j < Width(map.drawn); ++j) {
            const int x = map.drawn.left + j;
            const std::uint32_t value = ReadRaw(source, map.Column(j), map.Row(i));
            if (sourceKey.Matches(value)) continue;
            if (destKey.active && !destKey.Matches(ReadRaw(dest, x, y))) continue;
            WriteRaw(dest, x, y, value);
        }
    }
}

// Edges are half-open: columns 0 to 8 and 8 to 16 touch but do not overlap.
bool SharesMemory(const PixelImage& source, const RECT& sourceRect, const PixelImage& dest, const RECT& destRect) {
    if (source.bits != dest.bits) return false;
    return sourceRect.left < destRect.right && destRect.left < sourceRect.right && sourceRect.top < destRect.bottom &&
           destRect.top < sourceRect.bottom;
}

}  // namespace

void FillPixels(const PixelImage& image, const RECT& rect, std::uint32_t raw) {
    if (Width(rect) <= 0 || Height(rect) <= 0) return;
    switch (image.layout) {
        case PixelLayout::Rgb565:
        case PixelLayout::Rgb555: return FillRows<std::uint16_t>(image, rect, static_cast<std::uint16_t>(raw));
        case PixelLayout::Rgb32: return FillRows<std::uint32_t>(image, rect, raw | image.fixedBits);
        case PixelLayout::Indexed8: return FillRows<std::uint8_t>(image, rect, static_cast<std::uint8_t>(raw));
        case PixelLayout::Indexed4:
            for (int y = rect.top; y < rect.bottom; ++y)
                for (int x = rect.left; x < rect.right; ++x) WriteRaw(image, x, y, raw);
            return;
    }
}

void BlitPixels(const PixelImage& source, const RECT& sourceRect, const PixelImage& dest, const RECT& destRect,
                const RECT& visible, const ColourKey& sourceKey, const ColourKey& destKey) {
    if (SharesMemory(source, sourceRect, dest, destRect)) {
        // Whole rows are copied at the source's pitch, so columns keep their positions while rows
        // start again at 0: source rows 10 to 14 become 0 to 4.
        std::vector<std::uint8_t> copy(static_cast<std::size_t>(source.pitch) * Height(sourceRect));
        PixelImage staged = source;
        staged.bits = copy.data();
        staged.height = Height(sourceRect);
        std::memcpy(copy.data(), source.Row(sourceRect.top), copy.size());
        const RECT stagedRect = {sourceRect.left, 0, sourceRect.right, Height(sourceRect)};
        // The copy has its own memory, so this second call does not stage again.
        BlitPixels(staged, stagedRect, dest, destRect, visible, sourceKey, destKey);
        return;
    }
    const Mapping map = MapRects(sourceRect, destRect, visible);
    if (Width(map.drawn) <= 0 || Height(map.drawn) <= 0) return;
    const bool keyed = sourceKey.active || destKey.active;
    // 4-bit images are kept out because their bytes per pixel would round down to 0.
    if (!keyed && !map.scaled && BitsPerPixel(dest.layout) >= 8) return CopyRows(source, dest, map);
    switch (dest.layout) {
        case PixelLayout::Rgb565:
        case PixelLayout::Rgb555: return CopyPixelsKeyed<std::uint16_t>(source, dest, map, sourceKey, destKey);
        case PixelLayout::Rgb32: return CopyPixelsKeyed<std::uint32_t>(source, dest, map, sourceKey, destKey);
        case PixelLayout::Indexed8: return CopyPixelsKeyed<std::uint8_t>(source, dest, map, sourceKey, destKey);
        case PixelLayout::Indexed4: return CopyPixelsGeneric(source, dest, map, sourceKey, destKey);
    }
}

}  // namespace platform
