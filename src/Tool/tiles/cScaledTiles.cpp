/*
 * Keeps copies of a tile set's pixels in ordinary memory at repeatedly halved sides. Prepare comes
 * first: it notices a changed tile set by address and generation, has GatherOwnPixels copy the
 * tiles into level 0, and has MakeLevel compute the asked side from level 0 if that level is still
 * empty. GetTile and GetLevel then only look up, and rely on the side having been prepared. An
 * empty level list is the mark that nothing usable was gathered.
 */
#include "Tool/tiles/cScaledTiles.h"

#include "Tool/tiles/cTileSet.h"

#include <cstring>

namespace {

// Times `side` halves to make `smaller`; -1 when it is not such a halving.
int Halvings(int side, int smaller) {
    // From 32, a smaller side of 8 is met after 32 and 16 and gives 2; 12 is never met, and the
    // loop ends when the side reaches 0.
    for (int halvings = 0; side > 0; ++halvings, side /= 2)
        if (side == smaller) return halvings;
    return -1;
}

DWORD ReadPixel(const BYTE* at, int bytes) {
    DWORD value = 0;
    // The zeroed value keeps its upper bytes at 0, and memcpy needs no alignment; Windows is
    // little-endian, so a pixel's bytes are the low ones.
    std::memcpy(&value, at, static_cast<std::size_t>(bytes));
    return value;
}

void WritePixel(BYTE* at, int bytes, DWORD value) { std::memcpy(at, &value, static_cast<std::size_t>(bytes)); }

// The shift that brings a channel down to bit 0: a mask of 0x07E0 gives 5, an empty mask 0.
int LowestBit(DWORD mask) {
    int bit = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++bit;
    }
    return bit;
}

}  // namespace

cScaledTiles::cScaledTiles()
    : m_pTileSet(nullptr), m_Generation(0), m_Count(0), m_TileSide(0), m_PixelBytes(0), m_Masks{0, 0, 0} {}

bool cScaledTiles::Prepare(cTileSet& tileSet, int side) {
    if (m_pTileSet != &tileSet || m_Generation != tileSet.GetGeneration()) {
        m_pTileSet = &tileSet;
        m_Generation = tileSet.GetGeneration();
        m_Levels.clear();
        // A lock that fails midway leaves level 0 partly filled; clearing it makes this and later
        // calls return false until the generation or the tile set changes.
        if (!GatherOwnPixels(tileSet)) m_Levels.clear();
    }
    if (m_Levels.empty()) return false;
    const int halvings = Halvings(m_TileSide, side);
    if (halvings < 0) return false;
    // Asking for side 8 of 32-pixel tiles first makes three entries; the one for 16 stays empty
    // until it is asked for.
    if (static_cast<int>(m_Levels.size()) <= halvings) m_Levels.resize(static_cast<std::size_t>(halvings) + 1);
    if (m_Levels[static_cast<std::size_t>(halvings)].empty()) MakeLevel(side);
    return true;
}

const BYTE* cScaledTiles::GetTile(int index, int side) const {
    // The black tile has the tiles' full side, so it holds enough bytes for every smaller one.
    if (index < 0 || index >= m_Count) return m_Black.data();
    return GetLevel(side) + static_cast<std::size_t>(index) * side * side * m_PixelBytes;
}

const BYTE* cScaledTiles::GetLevel(int side) const {
    return m_Levels[static_cast<std::size_t>(Halvings(m_TileSide, side))].data();
}

std::size_t cScaledTiles::GetBytes() const {
    std::size_t bytes = m_Black.size();
    for (const std::vector<BYTE>& level : m_Levels) bytes += level.size();
    return bytes;
}

std::vector<BYTE>& cScaledTiles::Level(int side) { return m_Levels[static_cast<std::size_t>(Halvings(m_TileSide, side))]; }

// The tiles are square pictures of the display's format; each is read once through a lock.
bool cScaledTiles::GatherOwnPixels(cTileSet& tileSet) {
    m_Count = tileSet.GetCount();
    m_TileSide = tileSet.GetTileWidth();
    if (m_Count == 0 || tileSet.GetTileHeight() != m_TileSide) return false;
    DDPIXELFORMAT format{};
    format.dwSize = sizeof(format);
    // The format of tile 0 is taken for all tiles.
    if (!tileSet.GetTile(0)->GetPixelFormat(format)) return false;
    const DWORD bits = format.dwRGBBitCount;
    if (bits != 8 && bits != 16 && bits != 32) return false;
    m_PixelBytes = static_cast<int>(bits / 8);
    const bool rgb = (format.dwFlags & DDPF_RGB) != 0;
    m_Masks[0] = rgb ? format.dwRBitMask : 0;
    m_Masks[1] = rgb ? format.dwGBitMask : 0;
    m_Masks[2] = rgb ? format.dwBBitMask : 0;

    const std::size_t rowBytes = static_cast<std::size_t>(m_TileSide) * m_PixelBytes;
    const std::size_t tileBytes = rowBytes * m_TileSide;
    m_Black.assign(tileBytes, 0);
    m_Levels.assign(1, std::vector<BYTE>(tileBytes * m_Count));
    cRect whole;
    whole.Set(0, 0, m_TileSide, m_TileSide);
    for (int index = 0; index < m_Count; ++index) {
        cPicture& tile = *tileSet.GetTile(index);
        const BYTE* bits = static_cast<const BYTE*>(tile.Lock(&whole, DDLOCK_WAIT));
        if (!bits) return false;
        BYTE* out = m_Levels[0].data() + tileBytes * index;
        // The surface's pitch may exceed a row's bytes, so rows are copied one at a time into the
        // gapless block.
        for (int y = 0; y < m_TileSide; ++y) std::memcpy(out + rowBytes * y, bits + tile.GetPitch() * y, rowBytes);
        tile.Unlock();
    }
    return true;
}

// Each pixel of a smaller tile is the rounded mean, channel by channel, of the square of the
// tile's own pixels it stands for. A palette's indices cannot be averaged: there the square's
// top-left pixel stands for it.
void cScaledTiles::MakeLevel(int side) {
    const int box = m_TileSide / side;
    const int boxPixels = box * box;
    const BYTE* source = m_Levels[0].data();
    std::vector<BYTE>& level = Level(side);
    level.resize(static_cast<std::size_t>(m_Count) * side * side * m_PixelBytes);
    const int sourceRow = m_TileSide * m_PixelBytes;
    int shifts[3];
    for (int channel = 0; channel < 3; ++channel) shifts[channel] = LowestBit(m_Masks[channel]);
    BYTE* out = level.data();
    for (int index = 0; index < m_Count; ++index, source += sourceRow * m_TileSide) {
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x, out += m_PixelBytes) {
                const BYTE* corner = source + (y * box) * sourceRow + (x * box) * m_PixelBytes;
                if (m_Masks[0] == 0) {
                    WritePixel(out, m_PixelBytes, ReadPixel(corner, m_PixelBytes));
                    continue;
                }
                DWORD sums[3] = {0, 0, 0};
                for (int by = 0; by < box; ++by)
                    for (int bx = 0; bx < box; ++bx) {
                        const DWORD pixel = ReadPixel(corner + by * sourceRow + bx * m_PixelBytes, m_PixelBytes);
                        for (int channel = 0; channel < 3; ++channel)
                            sums[channel] += (pixel & m_Masks[channel]) >> shifts[channel];
                    }
                DWORD pixel = 0;
                // Adding half the box rounds to the nearest value: four pixels summing to 10 give
                // (10 + 2) / 4 = 3. The mean cannot exceed the channel's largest value, so
                // shifting it back stays within the mask.
                for (int channel = 0; channel < 3; ++channel)
                    pixel |= ((sums[channel] + boxPixels / 2) / boxPixels) << shifts[channel];
                WritePixel(out, m_PixelBytes, pixel);
            }
        }
    }
}
