/*
 * Makes the tile pictures, descriptor and map that the zarnmap tests run on, and reads bitmaps
 * back as plain pixels to compare. The fixture's colours have one source: SheetPixel computes
 * them, WriteFixtureTiles puts them into the picture files, and FixtureTilePixel gives the same
 * values by tile number, so written and expected pixels agree. Whoever changes a picture's size or
 * place must change FixtureTilePixel and the TMX texts the tests expect as well.
 */
#include "ZarnmapFixtures.h"

#include "support/BmpBuilder.h"

#include <windows.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Fills the low bits with a copy of the top ones, so the full range is reached: for 5 bits 31
// gives 248 | 7 = 255, and 17 gives 136 | 4 = 140. The value must fit in the given bits.
std::uint32_t Widen(std::uint32_t value, int bits) { return (value << (8 - bits) | value >> (2 * bits - 8)) & 0xFF; }

std::uint32_t Exact565(int red5, int green6, int blue5) {
    return Widen(red5 & 31, 5) << 16 | Widen(green6 & 63, 6) << 8 | Widen(blue5 & 31, 5);
}

// Pixel (x, y) of fixture picture `sheet`.
std::uint32_t SheetPixel(int sheet, int x, int y) { return Exact565(x + 11 * sheet, 2 * y + 7 * sheet, (x ^ y) + 5 * sheet); }

}  // namespace

void WriteText(const std::string& path, const std::string& text) { WriteBytes(path, {text.begin(), text.end()}); }

bool FileExists(const std::string& path) { return std::filesystem::exists(path); }

void WriteMap(const std::string& path, int width, int height, const std::vector<cMapCell>& cells) {
    WriteBytes(path, test_support::MapFileBytes(width, height, cells));
}

void WriteBmp24(const std::string& path, int width, int height, const std::function<std::uint32_t(int, int)>& colour) {
    WriteBytes(path, test_support::Bmp24(width, height, colour));
}

// The image is changed only when the bitmap loads; on false it keeps what it held.
bool LoadImage(const std::string& path, Image& image) {
    HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    BITMAP info;
    if (!bitmap || GetObjectA(bitmap, sizeof(info), &info) == 0) return false;
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    image.width = info.bmWidth;
    image.height = info.bmHeight;
    image.pixels.clear();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const COLORREF c = GetPixel(dc, x, y);
            // A COLORREF has red in its low byte, so red and blue change places: 0x0000FF becomes
            // 0xFF0000.
            image.pixels.push_back((c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF));
        }
    }
    // The bitmap has to leave the device context before either is deleted, since GDI does not
    // delete a selected bitmap.
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return true;
}

// The shifts keep the top 5, 6 and 5 bits: 0x123456 gives 2, 13 and 10, which widen to 0x103452.
std::uint32_t Through565(std::uint32_t rgb) {
    return Widen(rgb >> 19 & 31, 5) << 16 | Widen(rgb >> 10 & 63, 6) << 8 | Widen(rgb >> 3 & 31, 5);
}

void WriteFixtureTiles(const TempFolder& folder) {
    std::filesystem::create_directory(folder.Path("sheets"));
    WriteBmp24(folder.Path("a.bmp"), 64, 32, [](int x, int y) { return SheetPixel(0, x, y); });
    WriteBmp24(folder.Path("sheets/b.bmp"), 32, 80, [](int x, int y) { return SheetPixel(1, x, y); });
    WriteBmp24(folder.Path("c.bmp"), 16, 16, [](int x, int y) { return SheetPixel(2, x, y); });
    WriteText(folder.Path("tiles.td"), "? the fixture tile set\n"
                                       "PictureCount = 3\n"
                                       "Picture[0] = a.bmp\n"
                                       "Picture[1] = \"sheets/b.bmp\"\n"
                                       "Picture[2] = c.bmp\n");
}

std::uint32_t FixtureTilePixel(int tile, int u, int v) {
    switch (tile) {
    case 0: return SheetPixel(0, u, v);
    case 1: return SheetPixel(0, 32 + u, v);
    case 2: return SheetPixel(1, u, v);
    default: return SheetPixel(1, u, 32 + v);
    }
}

std::vector<cMapCell> FixtureCells() { return {{0, 0}, {1, 0}, {2, 5}, {3, 0}, {4, 0}, {65535, 1}}; }

void WriteFixtureMap(const TempFolder& folder) {
    WriteMap(folder.Path("map.map"), kFixtureMapWidth, kFixtureMapHeight, FixtureCells());
}

std::string Base64(const std::vector<std::uint8_t>& bytes) {
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t taken = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) group = group << 8 | (k < taken ? bytes[i + k] : 0);
        // A group of n bytes yields n + 1 digits and is padded to four: the single byte 0x4D gives
        // the digits 19 and 16, so "TQ==".
        for (std::size_t k = 0; k < 4; ++k) text += k <= taken ? kDigits[group >> (18 - 6 * k) & 63] : '=';
    }
    return text;
}
