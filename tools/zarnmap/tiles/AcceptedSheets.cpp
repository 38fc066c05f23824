/*
 * Loads the descriptor as the editor would, reads its sheets separately, and accepts the pair only
 * when both give the same number of tiles.
 */
#include "AcceptedSheets.h"

namespace {

int CountTiles(const std::vector<TileSheet>& sheets) {
    int count = 0;
    for (const TileSheet& sheet : sheets) count += sheet.tileCount;
    return count;
}

}  // namespace

bool LoadAcceptedSheets(const std::string& tilesPath, cTileSet& tileSet, std::vector<TileSheet>& sheets,
                        std::string& problem) {
    // Must live through both readings; once it is gone, the caller's other relative paths resolve
    // as before.
    const DescriptorFolder descriptor(tilesPath);
    if (!LoadTileDescriptor(descriptor, tileSet, problem) || !ReadTileSheets(descriptor, sheets, problem))
        return false;
    if (CountTiles(sheets) == tileSet.GetCount()) return true;
    problem = tilesPath + ": its pictures changed while they were read; try again";
    return false;
}
