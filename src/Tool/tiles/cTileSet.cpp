// The tile set's lifetime and its tiles; loading is in cTileSetLoad.cpp, so that a program
// that only holds maps links none of the bitmap loading.
#include "Tool/tiles/cTileSet.h"

cTileSet::cTileSet()
    : m_PictureCount(0), m_TileCount(0), m_pTiles(nullptr), m_TileWidth(TileSize), m_TileHeight(TileSize),
      m_Generation(0) {}

cTileSet::~cTileSet() {
    ReleaseTiles();
    m_Pictures.Clear();
}

void cTileSet::Release() {
    ReleaseTiles();
    m_Pictures.Clear();
    m_PictureCount = 0;
}

cPicture* cTileSet::GetTile(int index) {
    if (index < 0 || index >= m_TileCount) return nullptr;
    return &m_pTiles[index];
}

void cTileSet::ReleaseTiles() {
    for (int i = 0; i < m_TileCount; ++i) m_pTiles[i].Release();
    delete[] m_pTiles;
    m_pTiles = nullptr;
    m_TileCount = 0;
    ++m_Generation;
}
