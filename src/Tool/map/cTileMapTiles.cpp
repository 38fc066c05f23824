// The map's tile set: the pictures its cells name.
#include "Tool/support/Assert.h"
#include "Tool/map/cTileMap.h"

cPicture* cTileMap::GetTilePicture(int tileIndex) {
    return m_TileSet.GetTile(tileIndex);
}

cPicture* cTileMap::GetCellPicture(int row, int column) {
    return GetTilePicture(CellAt(row, column)->tileIndex);
}

bool cTileMap::LoadTileSet(const char* path) {
    if (!m_TileSet.Load(path)) {
        // The negated string literal is always false, so the check fails whenever it is reached
        // and the text becomes the reported expression; under NDEBUG only the false result tells
        // the caller.
        TOOL_ASSERT(!"Unable to load TileSet file.", "Tool/cTileMap");
        return false;
    }
    return true;
}

void cTileMap::ReleaseTileSet() {
    m_TileSet.Release();
}
