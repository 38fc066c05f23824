#include "TileAtlas.h"

#include <windows.h>

namespace {

// The bitmap file's pixels as 0x00RRGGBB, top row first; false when it does not load.
bool DecodeBitmap(const std::string& path, int& width, int& height, std::vector<std::uint32_t>& pixels) {
    HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    if (!bitmap) return false;
    BITMAP description;
    bool decoded = GetObjectA(bitmap, sizeof(description), &description) != 0;
    if (decoded) {
        width = description.bmWidth;
        height = description.bmHeight;
        pixels.resize(static_cast<std::size_t>(width) * height);
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        HDC dc = CreateCompatibleDC(nullptr);
        decoded = GetDIBits(dc, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS) == height;
        DeleteDC(dc);
    }
    DeleteObject(bitmap);
    return decoded;
}

// One tile row of 0x00RRGGBB pixels in the picture's byte order.
void PackRow(const std::uint32_t* pixels, bool redFirst, std::uint8_t* out) {
    const int first = redFirst ? 16 : 0, last = redFirst ? 0 : 16;
    for (int u = 0; u < kAtlasTileSide; ++u, out += 3) {
        out[0] = static_cast<std::uint8_t>(pixels[u] >> first);
        out[1] = static_cast<std::uint8_t>(pixels[u] >> 8);
        out[2] = static_cast<std::uint8_t>(pixels[u] >> last);
    }
}

}  // namespace

bool TileAtlas::Build(const std::vector<TileSheet>& sheets, ImageFormat format, std::string& problem) {
    m_Count = 0;
    for (const TileSheet& sheet : sheets) m_Count += sheet.tileCount;
    m_Pixels.assign(static_cast<std::size_t>(m_Count + 1) * kAtlasTileSide * kAtlasRowBytes, 0);
    for (const TileSheet& sheet : sheets) {
        if (!AddSheet(sheet, format == ImageFormat::Png, problem)) return false;
    }
    return true;
}

bool TileAtlas::AddSheet(const TileSheet& sheet, bool redFirst, std::string& problem) {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    if (!DecodeBitmap(sheet.path, width, height, pixels)) {
        problem = sheet.path + ": the picture does not load";
        return false;
    }
    if (width != sheet.width || height != sheet.height) {
        problem = sheet.path + ": the picture changed while it was read; try again";
        return false;
    }
    for (int k = 0; k < sheet.tileCount; ++k) {
        const std::uint32_t* tile =
            pixels.data() + static_cast<std::size_t>(k / sheet.columns * kAtlasTileSide) * width +
            k % sheet.columns * kAtlasTileSide;
        for (int v = 0; v < kAtlasTileSide; ++v)
            PackRow(tile + static_cast<std::size_t>(v) * width, redFirst,
                    m_Pixels.data() + (static_cast<std::size_t>(sheet.firstTile + k) * kAtlasTileSide + v) * kAtlasRowBytes);
    }
    return true;
}
