// zarnmap tmx TILES.td MAP.map OUT.tmx: the map and its tile set as a Tiled TMX file, with the
// cells' extra values beside it when any is not 0.
#include <algorithm>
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

// The picture of the extra values' tiles beside the TMX file: map.tmx gets map-extra.png.
fs::path ExtraPicturePath(const std::string& tmxPath) {
    fs::path path = tmxPath;
    return path.replace_filename(path.stem().string() + "-extra.png");
}

// The descriptor's own pictures are never written over.
bool IsSheet(const fs::path& picture, const std::vector<TileSheet>& sheets) {
    std::error_code error;
    return std::any_of(sheets.begin(), sheets.end(),
                       [&](const TileSheet& sheet) { return fs::equivalent(picture, sheet.path, error); });
}

// The TMX file refers to the picture; without it the file is no use.
int FailWithoutPicture(const std::string& tmxPath, const std::string& problem) {
    std::error_code error;
    if (fs::is_regular_file(tmxPath, error)) fs::remove(tmxPath, error);
    return Fail(problem);
}

int Export(const std::string& tilesPath, cTileMap& map, const std::string& tmxPath) {
    std::string problem;
    std::vector<TileSheet> sheets;
    if (!LoadAcceptedSheets(tilesPath, map.GetTileSet(), sheets, problem)) return Fail(problem);
    const int tileCount = map.GetTileSet().GetCount();
    std::vector<std::string> imageSources;
    for (const TileSheet& sheet : sheets) imageSources.push_back(ImageSource(sheet.path, tmxPath));
    ExtraTiles extras = {DistinctExtras(map), static_cast<std::uint32_t>(tileCount) + 1, {}};
    if (extras.values.empty())
        return WriteTmx(tmxPath, map, sheets, imageSources, tileCount, nullptr, problem) ? kExitOk : Fail(problem);
    const fs::path picture = ExtraPicturePath(tmxPath);
    if (IsSheet(picture, sheets))
        return Fail(picture.string() + ": a picture of " + tilesPath +
                    ", where the picture of the extra values would go; give OUT.tmx another name");
    extras.imageSource = picture.filename().string();
    if (!WriteTmx(tmxPath, map, sheets, imageSources, tileCount, &extras, problem)) return Fail(problem);
    return WriteExtraPicture(picture.string(), extras, problem) ? kExitOk : FailWithoutPicture(tmxPath, problem);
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
