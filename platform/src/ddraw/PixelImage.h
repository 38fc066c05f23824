// A view of pixels in one of the layer's layouts: a surface, a bitmap or a window's backing
// image. Colours outside it are 0x00RRGGBB.
#pragma once

#include "ddraw/PixelLayout.h"

#include <cstdint>

namespace platform {

struct PixelImage {
    std::uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    PixelLayout layout = PixelLayout::Rgb32;
    const PALETTEENTRY* palette = nullptr;  // indexed layouts: 256 entries
    std::uint32_t fixedBits = 0;            // ORed into every 32-bit pixel written (0xFF000000 for windows)

    std::uint8_t* Row(int y) const { return bits + static_cast<std::ptrdiff_t>(y) * pitch; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

std::uint32_t ReadRaw(const PixelImage& image, int x, int y);
void WriteRaw(const PixelImage& image, int x, int y, std::uint32_t raw);

// Raw pixel value to 0x00RRGGBB; channels are widened by bit replication, so that the largest
// value of a channel becomes 255.
std::uint32_t DecodeColour(const PixelImage& image, std::uint32_t raw);

// 0x00RRGGBB to the raw pixel value; indexed layouts take the nearest palette entry.
std::uint32_t EncodeColour(const PixelImage& image, std::uint32_t rgb);

// GDI colours (0x00BBGGRR) and 0x00RRGGBB.
inline std::uint32_t RgbFromColorref(COLORREF colour) {
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}
inline COLORREF ColorrefFromRgb(std::uint32_t rgb) {
    return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

}  // namespace platform
