/*
 * Reads, writes and translates single pixels in each layout. A raw value is what the image stores,
 * and means a colour only together with that image's layout and palette; colours are passed as
 * 0x00RRGGBB. ReadRaw followed by DecodeColour leads from memory to a colour, and EncodeColour
 * followed by WriteRaw leads back. Coordinates are not checked.
 */
#include "ddraw/PixelImage.h"

#include <climits>
#include <cstring>

namespace platform {

std::uint32_t ReadRaw(const PixelImage& image, int x, int y) {
    const std::uint8_t* row = image.Row(y);
    switch (image.layout) {
        case PixelLayout::Rgb565:
        case PixelLayout::Rgb555: {
            std::uint16_t value;
            // Copying bytes puts no alignment demand on the row.
            std::memcpy(&value, row + 2 * x, 2);
            return value;
        }
        case PixelLayout::Rgb32: {
            std::uint32_t value;
            std::memcpy(&value, row + 4 * x, 4);
            return value;
        }
        case PixelLayout::Indexed8: return row[x];
        // The even pixel sits in the high half of the byte: x = 4 is the high and x = 5 the low
        // half of byte 2.
        case PixelLayout::Indexed4: return (x & 1) ? row[x / 2] & 0x0F : row[x / 2] >> 4;
    }
    return 0;
}

void WriteRaw(const PixelImage& image, int x, int y, std::uint32_t raw) {
    std::uint8_t* row = image.Row(y);
    switch (image.layout) {
        case PixelLayout::Rgb565:
        case PixelLayout::Rgb555: {
            const std::uint16_t value = static_cast<std::uint16_t>(raw);
            std::memcpy(row + 2 * x, &value, 2);
            break;
        }
        case PixelLayout::Rgb32: {
            // Fixed bits are set whatever `raw` holds, so a value read back can differ from the
            // one written.
            const std::uint32_t value = raw | image.fixedBits;
            std::memcpy(row + 4 * x, &value, 4);
            break;
        }
        case PixelLayout::Indexed8: row[x] = static_cast<std::uint8_t>(raw); break;
        case PixelLayout::Indexed4: {
            std::uint8_t& byte = row[x / 2];
            // Replaces one half of the byte and keeps the neighbouring pixel in the other.
            byte = (x & 1) ? (byte & 0xF0) | (raw & 0x0F) : (byte & 0x0F) | ((raw & 0x0F) << 4);
            break;
        }
    }
}

namespace {

// Repeating the top bits makes the ends of the range exact: 0 stays 0 and 31 becomes 248 | 7 =
// 255.
std::uint32_t Widen5(std::uint32_t v) { return (v << 3) | (v >> 2); }
std::uint32_t Widen6(std::uint32_t v) { return (v << 2) | (v >> 4); }

// Finds the entry with the smallest sum of squared channel differences, at most 3 × 255² = 195075.
// Of equally near entries the lowest index wins, and an exact match ends the search.
std::uint32_t NearestIndex(const PALETTEENTRY* palette, int count, std::uint32_t rgb) {
    const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < count && bestDistance > 0; ++i) {
        const int dr = palette[i].peRed - r, dg = palette[i].peGreen - g, db = palette[i].peBlue - b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return static_cast<std::uint32_t>(best);
}

const PALETTEENTRY* PaletteOf(const PixelImage& image) {
    return image.palette ? image.palette : DefaultPalette(image.layout);
}

}  // namespace

std::uint32_t DecodeColour(const PixelImage& image, std::uint32_t raw) {
    switch (image.layout) {
        case PixelLayout::Rgb565:
            return (Widen5((raw >> 11) & 31) << 16) | (Widen6((raw >> 5) & 63) << 8) | Widen5(raw & 31);
        case PixelLayout::Rgb555:
            return (Widen5((raw >> 10) & 31) << 16) | (Widen5((raw >> 5) & 31) << 8) | Widen5(raw & 31);
        case PixelLayout::Rgb32: return raw & 0x00FFFFFF;
        case PixelLayout::Indexed8:
        case PixelLayout::Indexed4: {
            // The mask allows indices up to 255, so a palette needs 256 records to cover every
            // value, even when 16 are in use.
            const PALETTEENTRY& entry = PaletteOf(image)[raw & 0xFF];
            return (std::uint32_t(entry.peRed) << 16) | (std::uint32_t(entry.peGreen) << 8) | entry.peBlue;
        }
    }
    return 0;
}

std::uint32_t EncodeColour(const PixelImage& image, std::uint32_t rgb) {
    const std::uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    switch (image.layout) {
        // Low bits are cut off, which exactly undoes the widening in DecodeColour: 5-bit 16 widens
        // to 132, and 132 >> 3 is 16 again.
        case PixelLayout::Rgb565: return ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3);
        case PixelLayout::Rgb555: return ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
        case PixelLayout::Rgb32: return rgb & 0x00FFFFFF;
        case PixelLayout::Indexed8: return NearestIndex(PaletteOf(image), 256, rgb);
        // Searching only 16 entries keeps the result within the four bits WriteRaw stores.
        case PixelLayout::Indexed4: return NearestIndex(PaletteOf(image), 16, rgb);
    }
    return 0;
}

}  // namespace platform
