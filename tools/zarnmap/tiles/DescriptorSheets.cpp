/*
 * Loads the descriptor into a tile set of its own, needed only for the check and the count, then
 * reads the sheets from the same path.
 */
#include "DescriptorSheets.h"

namespace {

int CountTiles(const std::vector<TileSheet>& sheets) {
    int count = 0;
    for (const TileSheet& sheet : sheets) count += sheet.tileCount;
    return count;
}

}  // namespace

bool LoadDescriptorSheets(const std::string& path, std::vector<TileSheet>& sheets, int& tileCount,
                          std::string& problem) {
    cTileSet tileSet;
    if (!LoadTileDescriptor(path, tileSet, problem) || !ReadTileSheets(path, sheets, problem)) return false;
    tileCount = tileSet.GetCount();
    // Sheets of 64 and 32 tiles agree with a count of 96; another total is refused.
    if (CountTiles(sheets) == tileCount) return true;
    problem = path + ": its pictures changed while they were read; try again";
    return false;
}
