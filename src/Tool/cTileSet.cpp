/*
 * Cuts source pictures into a flat array of tiles and hands them out by index. Loading reads the
 * descriptor, counts, allocates and cuts in local variables, and only then replaces the members.
 * The tiles lie on the surfaces of the picture list, so the two are replaced and released
 * together, tiles first.
 */
#include "Tool/cTileSet.h"

#include <climits>
#include <new>
#include <utility>

namespace {

constexpr int kTileSize = 32;

// The tiles of all pictures, or -1 when there are more than an int can count.
int CountTiles(cPictureSet& pictures, int pictureCount) {
    long long count = 0;
    for (int i = 0; i < pictureCount; ++i) {
        cPicture* picture = pictures.Get(i);
        // Counts whole tiles just as CutTiles cuts them, so the array fits: a 100 x 70 picture
        // gives 3 * 2 = 6, and one narrower than 32 gives none.
        count += static_cast<long long>(picture->GetWidth() / kTileSize) * (picture->GetHeight() / kTileSize);
        if (count > INT_MAX) return -1;
    }
    return static_cast<int>(count);
}

// Cuts every picture into tiles, rows from the top, left to right within a row; the tiles
// share the pictures' surfaces.
void CutTiles(cPictureSet& pictures, int pictureCount, cPicture* tiles) {
    int k = 0;
    for (int i = 0; i < pictureCount; ++i) {
        cPicture& picture = *pictures.Get(i);
        for (int y = 0; y <= picture.GetHeight() - kTileSize; y += kTileSize) {
            for (int x = 0; x <= picture.GetWidth() - kTileSize; x += kTileSize) {
                tiles[k].CreateSubPicture(picture, x, y, x + kTileSize, y + kTileSize);
                ++k;
            }
        }
    }
}

}  // namespace

cTileSet::cTileSet()
    : m_PictureCount(0), m_TileCount(0), m_pTiles(nullptr), m_TileWidth(kTileSize), m_TileHeight(kTileSize) {}

cTileSet::~cTileSet() {
    ReleaseTiles();
    m_Pictures.Clear();
}

bool cTileSet::Load(const char* path) {
    cPictureSet pictures;
    int pictureCount = 0;
    if (!ReadDescriptor(path, pictures, pictureCount)) return false;
    if (pictures.GetCount() == 0) return false;
    int tileCount = CountTiles(pictures, pictureCount);
    if (tileCount < 0) return false;
    cPicture* tiles = nullptr;
    if (tileCount > 0) {
        tiles = new (std::nothrow) cPicture[tileCount];
        if (tiles == nullptr) return false;
    }
    CutTiles(pictures, pictureCount, tiles);

    // The last failure return is behind us, so the old tiles can go, before the pictures whose
    // surfaces they share.
    ReleaseTiles();
    m_Pictures = std::move(pictures);
    m_PictureCount = pictureCount;
    m_pTiles = tiles;
    m_TileCount = tileCount;
    m_TileWidth = kTileSize;
    m_TileHeight = kTileSize;
    return true;
}

void cTileSet::Release() {
    ReleaseTiles();
    m_Pictures.Clear();
    m_PictureCount = 0;
}

cPicture* cTileSet::GetTile(int index) {
    // An empty set has count 0, so its null array is never indexed.
    if (index < 0 || index >= m_TileCount) return nullptr;
    return &m_pTiles[index];
}

void cTileSet::ReleaseTiles() {
    for (int i = 0; i < m_TileCount; ++i) m_pTiles[i].Release();
    delete[] m_pTiles;
    m_pTiles = nullptr;
    m_TileCount = 0;
}
