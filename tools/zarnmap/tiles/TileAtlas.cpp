/*
 * Turns the sheets of a tile set into one block of packed pixels, tile after tile. Build sizes the
 * block from the sheets' tile counts, fills one extra tile at the end, then has AddSheet decode
 * each bitmap and place its tiles from firstTile on. Pixels are converted by Pack, which depends
 * on the format, background and pixel size that Build stores before anything else.
 */
#include "TileAtlas.h"

#include <windows.h>

#include "BmpAlpha.h"

namespace {

constexpr std::uint8_t kOpaque = 255;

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
        // The negative height asks for the top row first. At 32 bits a pixel the rows need no
        // padding, so they fit the vector exactly.
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        HDC dc = CreateCompatibleDC(nullptr);
        // GetDIBits returns the number of rows it copied, so a partial copy counts as a failure.
        decoded = GetDIBits(dc, bitmap, 0, height, pixels.data(), &info, DIB_RGB_COLORS) == height;
        DeleteDC(dc);
    }
    DeleteObject(bitmap);
    return decoded;
}

std::uint8_t Channel(std::uint32_t rgb, int shift) { return static_cast<std::uint8_t>(rgb >> shift); }

// A channel drawn with `alpha` over the background's channel, rounded to the nearest value.
std::uint8_t Over(std::uint8_t channel, std::uint8_t alpha, std::uint8_t background) {
    // Adding 127, about half of 255, rounds the division: 200 at alpha 128 over 100 gives 38427 /
    // 255 = 150. Alpha 255 returns the channel unchanged and alpha 0 the background.
    return static_cast<std::uint8_t>((channel * alpha + background * (kOpaque - alpha) + 127) / kOpaque);
}

}  // namespace

bool TileAtlas::Build(const std::vector<TileSheet>& sheets, ImageFormat format,
                      std::optional<std::uint32_t> background, std::string& problem) {
    m_Format = format;
    m_Background = background;
    m_PixelBytes = format == ImageFormat::Png ? 4 : 3;
    m_Count = 0;
    for (const TileSheet& sheet : sheets) m_Count += sheet.tileCount;
    m_Pixels.assign(static_cast<std::size_t>(m_Count + 1) * kAtlasTileSide * RowBytes(), 0);
    std::uint8_t* empty = m_Pixels.data() + static_cast<std::size_t>(m_Count) * kAtlasTileSide * RowBytes();
    // Alpha 0 makes the extra tile transparent in a PNG without a background; otherwise it takes
    // the background colour, or black when none is set.
    for (int i = 0; i < kAtlasTileSide * kAtlasTileSide; ++i) Pack(0, 0, empty + i * m_PixelBytes);
    for (const TileSheet& sheet : sheets) {
        if (!AddSheet(sheet, problem)) return false;
    }
    return true;
}

void TileAtlas::Pack(std::uint32_t rgb, std::uint8_t alpha, std::uint8_t* out) const {
    const bool red = m_Format == ImageFormat::Png;
    // PNG stores red first and BMP blue first: 0x00112233 becomes 11 22 33 in a PNG and 33 22 11
    // in a BMP.
    const int first = red ? 16 : 0, last = red ? 0 : 16;
    if (m_Format == ImageFormat::Png && !m_Background) {
        out[0] = Channel(rgb, first);
        out[1] = Channel(rgb, 8);
        out[2] = Channel(rgb, last);
        out[3] = alpha;
        return;
    }
    // Without a background only BMP gets here, and its pixels are blended over black.
    const std::uint32_t under = m_Background.value_or(0);
    out[0] = Over(Channel(rgb, first), alpha, Channel(under, first));
    out[1] = Over(Channel(rgb, 8), alpha, Channel(under, 8));
    out[2] = Over(Channel(rgb, last), alpha, Channel(under, last));
    if (m_PixelBytes == 4) out[3] = kOpaque;
}

bool TileAtlas::AddSheet(const TileSheet& sheet, std::string& problem) {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint8_t> alpha;
    // The order matters: DecodeBitmap sets the width and height that ReadBmpAlpha is given.
    if (!DecodeBitmap(sheet.path, width, height, pixels) || !ReadBmpAlpha(sheet.path, width, height, alpha)) {
        problem = sheet.path + ": the picture does not load";
        return false;
    }
    // The tile positions below come from the sheet's recorded size; a smaller picture would make
    // them read past the end of `pixels`.
    if (width != sheet.width || height != sheet.height) {
        problem = sheet.path + ": the picture changed while it was read; try again";
        return false;
    }
    for (int k = 0; k < sheet.tileCount; ++k) {
        // In a sheet 130 pixels wide with 4 columns, tile 6 lies in row 1, column 2, so its corner
        // is 32 * 130 + 64 = 4224. The 2 pixels left over at the right belong to no tile.
        const std::size_t corner =
            static_cast<std::size_t>(k / sheet.columns * kAtlasTileSide) * width + k % sheet.columns * kAtlasTileSide;
        std::uint8_t* out = m_Pixels.data() + static_cast<std::size_t>(sheet.firstTile + k) * kAtlasTileSide * RowBytes();
        for (int v = 0; v < kAtlasTileSide; ++v) {
            for (int u = 0; u < kAtlasTileSide; ++u, out += m_PixelBytes) {
                const std::size_t at = corner + static_cast<std::size_t>(v) * width + u;
                // An empty `alpha` means the bitmap brought no alpha values, so its pixels are
                // opaque.
                Pack(pixels[at], alpha.empty() ? kOpaque : alpha[at], out);
            }
        }
    }
    return true;
}
