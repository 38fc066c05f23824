#include "TmxTileIds.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "Report.h"
#include "Tool/tiles/cTileSet.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTileSide = cTileSet::TileSize;
// Tiled keeps a tile's flips and rotation in the top four bits of its id.
constexpr std::uint32_t kFlipBits = 0xF0000000;

// The ids of one tile set and the descriptor's tiles they name, or the extra values they stand
// for.
struct IdRange {
    std::uint32_t firstId;
    int firstTile;
    int tileCount;
    std::string name;
    std::vector<TileExtra> extras;  // by tile id; not empty for a tile set of extra values
};

std::string Quoted(const std::string& name) { return "tile set '" + name + "'"; }

// How many tile sets have taken a line of the descriptor naming a picture, by the first such
// line.
using TakenLines = std::map<const TileSheet*, std::size_t>;

// The sheet of a tile set's image. A picture the descriptor names on several lines is one tile
// set for each: the tile sets showing it take those lines in order, and any past them the
// first.
const TileSheet* FindSheet(const std::string& image, const std::vector<TileSheet>& sheets, TakenLines& taken) {
    std::vector<const TileSheet*> lines;
    for (const TileSheet& sheet : sheets) {
        std::error_code error;
        if (fs::equivalent(image, sheet.path, error)) lines.push_back(&sheet);
    }
    if (lines.empty()) return nullptr;
    std::size_t& count = taken[lines.front()];
    return count < lines.size() ? lines[count++] : lines.front();
}

// A tile set of extra values stands for no picture; a tile it gives two values has the first.
IdRange ExtraRange(const TmxTileSet& tileSet) {
    IdRange range = {tileSet.firstId, 0, 0, tileSet.name, tileSet.extras};
    std::stable_sort(range.extras.begin(), range.extras.end(),
                     [](const TileExtra& a, const TileExtra& b) { return a.tile < b.tile; });
    return range;
}

bool MatchTileSet(const TmxTileSet& tileSet, const std::vector<TileSheet>& sheets, const std::string& descriptorPath,
                  TakenLines& taken, IdRange& range, std::string& problem) {
    if (!tileSet.extras.empty()) {
        range = ExtraRange(tileSet);
        return true;
    }
    const std::string name = Quoted(tileSet.name);
    const TileSheet* sheet = tileSet.imageSource.empty() ? nullptr : FindSheet(tileSet.image, sheets, taken);
    if (tileSet.imageSource.empty())
        problem = name + " is not cut from one picture; import takes tile sets cut from the pictures of " +
                  descriptorPath;
    else if (tileSet.tileWidth != kTileSide || tileSet.tileHeight != kTileSide)
        problem = name + " has " + std::to_string(tileSet.tileWidth) + " x " + std::to_string(tileSet.tileHeight) +
                  " tiles; only 32 x 32 tiles import";
    else if (tileSet.margin != 0 || tileSet.spacing != 0)
        problem = name + " has a margin or spacing around its tiles; import takes tiles cut edge to edge";
    else if (sheet == nullptr)
        problem = name + " shows " + Excerpt(tileSet.imageSource) + ", which is not a picture of " + descriptorPath +
                  " with 32 x 32 tiles";
    else if (tileSet.columns != -1 && tileSet.columns != sheet->columns)
        problem = name + " has " + std::to_string(tileSet.columns) + " columns, its picture " +
                  std::to_string(sheet->columns);
    else
        range = {tileSet.firstId, sheet->firstTile, sheet->tileCount, tileSet.name, {}};
    return problem.empty();
}

// The tile sets are matched in the order of their first ids, the order of the descriptor's
// numbering.
bool MatchTileSets(const TmxMap& tmx, const std::vector<TileSheet>& sheets, const std::string& descriptorPath,
                   std::vector<IdRange>& ranges, std::string& problem) {
    std::vector<const TmxTileSet*> tileSets;
    for (const TmxTileSet& tileSet : tmx.tileSets) tileSets.push_back(&tileSet);
    std::stable_sort(tileSets.begin(), tileSets.end(),
                     [](const TmxTileSet* a, const TmxTileSet* b) { return a->firstId < b->firstId; });
    TakenLines taken;
    for (const TmxTileSet* tileSet : tileSets) {
        IdRange range;
        if (!MatchTileSet(*tileSet, sheets, descriptorPath, taken, range, problem)) return false;
        ranges.push_back(range);
    }
    return true;
}

// The tile set an id belongs to, as Tiled finds it: the one with the highest first id not
// above it. Null when the id is below every tile set's.
const IdRange* FindRange(const std::vector<IdRange>& ranges, std::uint32_t id) {
    const auto above = std::upper_bound(ranges.begin(), ranges.end(), id,
                                        [](std::uint32_t value, const IdRange& range) { return value < range.firstId; });
    return above == ranges.begin() ? nullptr : &*(above - 1);
}

bool IsFlipped(std::uint32_t id, std::string& problem) {
    if (id & kFlipBits) problem = "is flipped or rotated; a map cell holds tiles only as they stand";
    return id & kFlipBits;
}

// The tile set of an id that is not 0, or null with the reason in `problem`.
const IdRange* TileSetOf(std::uint32_t id, const std::vector<IdRange>& ranges, std::string& problem) {
    const IdRange* range = FindRange(ranges, id);
    if (range == nullptr) problem = "has id " + std::to_string(id) + ", which no tile set holds";
    return range;
}

std::string TileOf(std::uint32_t id, const IdRange& range) {
    return "has id " + std::to_string(id) + ", a tile of " + Quoted(range.name);
}

// The tile index for one id, or -1 with the reason in `problem`.
int TileIndex(std::uint32_t id, const std::vector<IdRange>& ranges, int tileCount, const std::string& descriptorPath,
              std::string& problem) {
    if (IsFlipped(id, problem)) return -1;
    if (id == 0) {
        if (tileCount <= kNoTileIndex) return kNoTileIndex;
        problem = "is empty, and every index a map cell holds names a tile of " + descriptorPath;
        return -1;
    }
    const IdRange* range = TileSetOf(id, ranges, problem);
    if (range == nullptr) return -1;
    if (!range->extras.empty()) {
        problem = TileOf(id, *range) + ", which holds extra values, not tiles";
        return -1;
    }
    const std::uint32_t local = id - range->firstId;
    if (local >= static_cast<std::uint32_t>(range->tileCount)) {
        problem = "has id " + std::to_string(id) + ", past the " + std::to_string(range->tileCount) + " tiles of " +
                  Quoted(range->name);
        return -1;
    }
    const long long index = range->firstTile + static_cast<long long>(local);
    if (index <= UINT16_MAX) return static_cast<int>(index);
    problem = "names tile " + std::to_string(index) + " of " + descriptorPath + ", past 65535, the highest a map cell holds";
    return -1;
}

// The extra value for one id of the layer "extra", or -1 with the reason in `problem`.
int ExtraValue(std::uint32_t id, const std::vector<IdRange>& ranges, std::string& problem) {
    if (IsFlipped(id, problem)) return -1;
    if (id == 0) return 0;
    const IdRange* range = TileSetOf(id, ranges, problem);
    if (range == nullptr) return -1;
    const std::uint32_t local = id - range->firstId;
    const auto found = std::lower_bound(range->extras.begin(), range->extras.end(), local,
                                        [](const TileExtra& extra, std::uint32_t tile) { return extra.tile < tile; });
    if (found != range->extras.end() && found->tile == local) return found->value;
    problem = TileOf(id, *range) + (range->extras.empty() ? ", which holds no extra values" : ", without an extra value");
    return -1;
}

std::string CellProblem(const char* what, int row, int column, const std::string& problem) {
    return std::string(what) + " at row " + std::to_string(row) + ", column " + std::to_string(column) + " " + problem;
}

}  // namespace

bool SetCells(const TmxMap& tmx, const std::vector<TileSheet>& sheets, int tileCount,
              const std::string& descriptorPath, cTileMap& map, std::string& problem) {
    std::vector<IdRange> ranges;
    if (!MatchTileSets(tmx, sheets, descriptorPath, ranges, problem)) return false;
    const bool extras = !tmx.extraIds.empty();
    std::size_t next = 0;
    for (int row = 0; row < map.GetHeight(); ++row) {
        for (int column = 0; column < map.GetWidth(); ++column, ++next) {
            const int index = TileIndex(tmx.ids[next], ranges, tileCount, descriptorPath, problem);
            if (index < 0) {
                problem = CellProblem("the tile", row, column, problem);
                return false;
            }
            const int extra = extras ? ExtraValue(tmx.extraIds[next], ranges, problem) : 0;
            if (extra < 0) {
                problem = CellProblem("the extra value", row, column, problem);
                return false;
            }
            map.SetCell(row, column, {static_cast<std::uint16_t>(index), static_cast<std::uint16_t>(extra)});
        }
    }
    return true;
}
