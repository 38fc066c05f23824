/*
 * Translates each pixel layout into its bit depth, row pitch, DirectDraw description and fallback
 * palette. LayoutFromFormat works backwards by running DescribeLayout on one candidate after
 * another and comparing, so a layout's description is written down in one place. The only lasting
 * state is the pair of fallback palettes, built on first use.
 */
#include "ddraw/PixelLayout.h"

#include <algorithm>
#include <array>

namespace platform {

int BitsPerPixel(PixelLayout layout) {
    switch (layout) {
        case PixelLayout::Rgb565:
        case PixelLayout::Rgb555: return 16;
        case PixelLayout::Rgb32: return 32;
        case PixelLayout::Indexed8: return 8;
        case PixelLayout::Indexed4: return 4;
    }
    return 0;
}

bool IsIndexed(PixelLayout layout) {
    return layout == PixelLayout::Indexed8 || layout == PixelLayout::Indexed4;
}

int PitchFor(PixelLayout layout, int width) {
    // Counted in 64 bits, because a width of 67108864 at 32 bits a pixel already passes the range
    // of int. Rounding goes up to whole 32-bit units: 9 pixels of Indexed4 are 36 bits, (36 + 31)
    // / 32 = 2 units, so 8 bytes.
    const long long bits = static_cast<long long>(width) * BitsPerPixel(layout);
    return static_cast<int>(((bits + 31) / 32) * 4);
}

namespace {

struct Masks {
    DWORD red, green, blue;
};

Masks MasksOf(PixelLayout layout) {
    switch (layout) {
        case PixelLayout::Rgb565: return {0xF800, 0x07E0, 0x001F};
        case PixelLayout::Rgb555: return {0x7C00, 0x03E0, 0x001F};
        case PixelLayout::Rgb32: return {0x00FF0000, 0x0000FF00, 0x000000FF};
        // Indexed layouts have no channel masks; DescribeLayout handles them before it would ask
        // for any.
        default: return {0, 0, 0};
    }
}

}  // namespace

void DescribeLayout(PixelLayout layout, DDPIXELFORMAT* format) {
    *format = DDPIXELFORMAT{};
    format->dwSize = sizeof(DDPIXELFORMAT);
    format->dwRGBBitCount = BitsPerPixel(layout);
    // The record was cleared above, so the masks of an indexed layout stay zero.
    if (layout == PixelLayout::Indexed8) {
        format->dwFlags = DDPF_RGB | DDPF_PALETTEINDEXED8;
    } else if (layout == PixelLayout::Indexed4) {
        format->dwFlags = DDPF_RGB | DDPF_PALETTEINDEXED4;
    } else {
        const Masks masks = MasksOf(layout);
        format->dwFlags = DDPF_RGB;
        format->dwRBitMask = masks.red;
        format->dwGBitMask = masks.green;
        format->dwBBitMask = masks.blue;
    }
}

bool LayoutFromFormat(const DDPIXELFORMAT& format, PixelLayout* layout) {
    for (PixelLayout candidate : {PixelLayout::Rgb565, PixelLayout::Rgb555, PixelLayout::Rgb32,
                                  PixelLayout::Indexed8, PixelLayout::Indexed4}) {
        DDPIXELFORMAT described;
        DescribeLayout(candidate, &described);
        const DWORD kinds = DDPF_RGB | DDPF_PALETTEINDEXED8 | DDPF_PALETTEINDEXED4;
        // Only the kind bits of the caller's flags count, so an extra flag outside them does not
        // prevent a match.
        if ((format.dwFlags & kinds) != described.dwFlags || format.dwRGBBitCount != described.dwRGBBitCount)
            continue;
        // The masks tell the two 16-bit layouts apart: a green mask of 0x03E0 fails Rgb565 and
        // matches Rgb555. For indexed layouts they are ignored.
        if (!IsIndexed(candidate) &&
            (format.dwRBitMask != described.dwRBitMask || format.dwGBitMask != described.dwGBitMask ||
             format.dwBBitMask != described.dwBBitMask))
            continue;
        *layout = candidate;
        return true;
    }
    // `*layout` is left untouched here, so callers must test the result before using it.
    return false;
}

namespace {

std::array<PALETTEENTRY, 256> MakeDefault8() {
    std::array<PALETTEENTRY, 256> entries{};
    for (int i = 0; i < 256; ++i) {
        // The top two bits brighten all three channels. Index 0x70 has brightness 64 and red pair
        // 3, so red is 192 + 64 = 256, capped to 255, while green and blue are 64.
        const int bright = 64 * ((i >> 6) & 3);
        auto channel = [&](int pair) { return static_cast<BYTE>(std::min(255, 64 * pair + bright)); };
        entries[i] = {channel((i >> 4) & 3), channel((i >> 2) & 3), channel(i & 3), 0};
    }
    return entries;
}

std::array<PALETTEENTRY, 256> MakeDefault4() {
    static constexpr BYTE kVga[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                         {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                         {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                         {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    std::array<PALETTEENTRY, 256> entries{};
    // Entries 16 to 255 stay black; the table still has the 256 entries a PixelImage expects.
    for (int i = 0; i < 16; ++i) entries[i] = {kVga[i][0], kVga[i][1], kVga[i][2], 0};
    return entries;
}

}  // namespace

const PALETTEENTRY* DefaultPalette(PixelLayout layout) {
    // Static locals are built once, on the first call, and live until the program ends, so callers
    // may keep the pointer.
    static const std::array<PALETTEENTRY, 256> k8 = MakeDefault8();
    static const std::array<PALETTEENTRY, 256> k4 = MakeDefault4();
    return layout == PixelLayout::Indexed4 ? k4.data() : k8.data();
}

}  // namespace platform
