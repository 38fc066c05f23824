// Loading a tile set: the descriptor's pictures, cut into 32 x 32 tiles.
#include "Tool/tiles/cTileSet.h"

#include "Tool/support/LoadReasons.h"

#include <climits>
#include <new>
#include <utility>

namespace {

constexpr int kTileSize = cTileSet::TileSize;

// The tiles of all pictures, or -1 when there are more than an int can count.
int CountTiles(cPictureSet& pictures, int pictureCount) {
    long long count = 0;
    for (int i = 0; i < pictureCount; ++i) {
        cPicture* picture = pictures.Get(i);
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

bool cTileSet::Load(const char* path) {
    std::string reason;
    return Load(path, reason);
}

bool cTileSet::Load(const char* path, std::string& reason) {
    cPictureSet pictures;
    int pictureCount = 0;
    if (!ReadDescriptor(path, pictures, pictureCount, reason)) return false;
    if (pictures.GetCount() == 0) {
        reason = reasons::NoPictures();
        return false;
    }
    int tileCount = CountTiles(pictures, pictureCount);
    cPicture* tiles = nullptr;
    if (tileCount > 0) tiles = new (std::nothrow) cPicture[tileCount];
    if (tileCount < 0 || (tileCount > 0 && tiles == nullptr)) {
        reason = reasons::NoMemoryForTiles();
        return false;
    }
    CutTiles(pictures, pictureCount, tiles);

    ReleaseTiles();
    m_Pictures = std::move(pictures);
    m_PictureCount = pictureCount;
    m_pTiles = tiles;
    m_TileCount = tileCount;
    m_TileWidth = TileSize;
    m_TileHeight = TileSize;
    return true;
}
