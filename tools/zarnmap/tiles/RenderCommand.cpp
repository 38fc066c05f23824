// zarnmap render TILES.td MAP.map OUT.bmp: the whole map drawn by cTileMap::Draw into one
// off-screen picture of the map's pixel size, saved as a 24-bit bitmap file.
#include "Bmp24.h"
#include "TileCommands.h"
#include "DisplayScope.h"
#include "MapFile.h"
#include "Report.h"
#include "TileDescriptor.h"

namespace {

std::string PictureSize(long long width, long long height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// The map, its tiles loaded, drawn into `picture`; cells that name no tile stay black.
bool DrawMap(cTileMap& map, cPicture& picture, int width, int height) {
    if (!picture.CreateOffscreen(width, height, DDSCAPS_SYSTEMMEMORY)) return false;
    cRect source;
    source.Set(0, 0, width, height);
    if (!map.Draw(picture, 0, 0, source, true)) picture.ColorFill(nullptr, 0);  // a tile set without tiles
    return true;
}

int DrawAndSave(cTileMap& map, long long width, long long height, const std::string& outPath) {
    cPicture picture;
    if (!DrawMap(map, picture, static_cast<int>(width), static_cast<int>(height)))
        return Fail("the " + PictureSize(width, height) + " map picture could not be made");
    std::string problem;
    const bool saved = SaveBmp24(picture, outPath, problem);
    picture.Release();
    return saved ? kExitOk : Fail(problem);
}

int Render(const std::string& tilesPath, cTileMap& map, long long width, long long height, const std::string& outPath) {
    DisplayScope display;
    if (!display.IsUp()) return Fail("the display could not be brought up");
    std::string problem;
    if (!LoadTileDescriptor(tilesPath, map.GetTileSet(), problem)) return Fail(problem);
    const int status = DrawAndSave(map, width, height, outPath);
    map.ReleaseTileSet();
    return status;
}

}  // namespace

int RunRender(const CommandArguments& arguments) {
    const std::string& mapPath = arguments.operands[1];
    cTileMap map;
    std::string problem;
    if (!LoadMapFile(mapPath, map, problem)) return Fail(problem);
    const long long width = static_cast<long long>(map.GetWidth()) * map.GetTileSet().GetTileWidth();
    const long long height = static_cast<long long>(map.GetHeight()) * map.GetTileSet().GetTileHeight();
    if (width * height > arguments.maxPixels)
        return Fail(mapPath + ": the map picture would be " + PictureSize(width, height) + " = " +
                    std::to_string(width * height) + " pixels, more than the limit of " +
                    std::to_string(arguments.maxPixels) + " (raise it with --max-pixels)");
    return Render(arguments.operands[0], map, width, height, arguments.operands[2]);
}
