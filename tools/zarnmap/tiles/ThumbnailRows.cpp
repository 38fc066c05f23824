#include "ThumbnailRows.h"

#include <algorithm>
#include <cmath>

namespace {

// Points a side that a thumbnail pixel averages: enough to reach every tile row it covers at
// the usual sizes, few enough to stay quick on the largest maps.
constexpr int kMostSamples = 4;

// The atlas pixel at picture point (x, y).
const std::uint8_t* PixelAt(const cTileMap& map, const TileAtlas& atlas, int x, int y) {
    const cMapCell& cell = map.CellAt(y / kAtlasTileSide, 0)[x / kAtlasTileSide];
    return atlas.Row(cell.tileIndex, y % kAtlasTileSide) + static_cast<std::size_t>(x % kAtlasTileSide) * 4;
}

}  // namespace

int ThumbnailSide(int mapPixels, double scale) {
    return std::max(1, static_cast<int>(std::lround(mapPixels * scale)));
}

void DrawThumbnailRow(const cTileMap& map, const TileAtlas& atlas, double scale, int y, int width, std::uint8_t* out) {
    const int pictureWidth = map.GetWidth() * kAtlasTileSide, pictureHeight = map.GetHeight() * kAtlasTileSide;
    const int samples = std::clamp(static_cast<int>(std::ceil(1 / scale)), 1, kMostSamples);
    for (int x = 0; x < width; ++x, out += 4) {
        std::uint32_t sums[4] = {};  // red, green and blue times alpha, then alpha
        for (int j = 0; j < samples; ++j) {
            const int py = std::min(pictureHeight - 1, static_cast<int>((y + (j + 0.5) / samples) / scale));
            for (int i = 0; i < samples; ++i) {
                const int px = std::min(pictureWidth - 1, static_cast<int>((x + (i + 0.5) / samples) / scale));
                const std::uint8_t* pixel = PixelAt(map, atlas, px, py);
                for (int c = 0; c < 3; ++c) sums[c] += pixel[c] * pixel[3];
                sums[3] += pixel[3];
            }
        }
        for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(sums[3] ? (sums[c] + sums[3] / 2) / sums[3] : 0);
        const std::uint32_t count = static_cast<std::uint32_t>(samples * samples);
        out[3] = static_cast<std::uint8_t>((sums[3] + count / 2) / count);
    }
}
