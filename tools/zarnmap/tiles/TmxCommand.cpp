// zarnmap tmx TILES.td MAP.map OUT.tmx: the map and its tile set as a Tiled TMX file.
#include <filesystem>

#include "AcceptedSheets.h"
#include "TileCommands.h"
#include "DisplayScope.h"
#include "MapFile.h"
#include "Report.h"
#include "TmxFile.h"

namespace {

namespace fs = std::filesystem;

// The path with links and dots resolved as far as it exists, or just made absolute.
fs::path Resolved(const fs::path& path) {
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(fs::absolute(path), error);
    return error ? fs::absolute(path).lexically_normal() : resolved;
}

// The sheet's path (taken from the current directory, as the descriptor's paths are) as seen
// from the folder of the TMX file, where Tiled looks for it.
std::string ImageSource(const std::string& sheetPath, const std::string& tmxPath) {
    const fs::path image = Resolved(sheetPath);
    const fs::path relative = image.lexically_relative(Resolved(fs::absolute(tmxPath).parent_path()));
    return (relative.empty() ? image : relative).generic_string();
}

int Export(const std::string& tilesPath, cTileMap& map, const std::string& tmxPath) {
    std::string problem;
    std::vector<TileSheet> sheets;
    if (!LoadAcceptedSheets(tilesPath, map.GetTileSet(), sheets, problem)) return Fail(problem);
    const int tileCount = map.GetTileSet().GetCount();
    std::vector<std::string> imageSources;
    for (const TileSheet& sheet : sheets) imageSources.push_back(ImageSource(sheet.path, tmxPath));
    return WriteTmx(tmxPath, map, sheets, imageSources, tileCount, problem) ? kExitOk : Fail(problem);
}

}  // namespace

int RunTmx(const CommandArguments& arguments) {
    cTileMap map;
    std::string problem;
    if (!LoadMapFile(arguments.operands[1], map, problem)) return Fail(problem);
    DisplayScope display;
    if (!display.IsUp()) return Fail("the display could not be brought up");
    return Export(arguments.operands[0], map, arguments.operands[2]);
}
