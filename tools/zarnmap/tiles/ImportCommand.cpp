// zarnmap import TILES.td IN.tmx OUT.map: a Tiled TMX map brought back as a .map file whose
// cells name the descriptor's tiles.
#include "AcceptedSheets.h"
#include "DisplayScope.h"
#include "MapFileSave.h"
#include "Report.h"
#include "TileCommands.h"
#include "TmxReader.h"
#include "TmxTileIds.h"

int RunImport(const CommandArguments& arguments) {
    const std::string& tilesPath = arguments.operands[0];
    const std::string& tmxPath = arguments.operands[1];
    // Comes before the tile set, which loads with the display up; being declared first, it is also
    // destroyed last, after the tile set and the map.
    DisplayScope display;
    if (!display.IsUp()) return Fail("the display could not be brought up");
    cTileSet tileSet;
    std::vector<TileSheet> sheets;
    std::string problem;
    // The tile set and its sheets come first because SetCells needs the sheets and the count to
    // turn the TMX tiles into the descriptor's.
    if (!LoadAcceptedSheets(tilesPath, tileSet, sheets, problem)) return Fail(problem);
    const int tileCount = tileSet.GetCount();
    TmxMap tmx;
    if (!ReadTmx(tmxPath, tmx, problem)) return Fail(tmxPath + ": " + problem);
    cTileMap map;
    if (!map.CreateMap(tmx.width, tmx.height))
        return Fail(tmxPath + ": the " + std::to_string(tmx.width) + " x " + std::to_string(tmx.height) +
                    " cells do not fit in memory");
    if (!SetCells(tmx, sheets, tileCount, tilesPath, map, problem)) return Fail(tmxPath + ": " + problem);
    // The output path is used only here, so a refusal in any step above comes before SaveMapFile
    // is called.
    return SaveMapFile(arguments.operands[2], map, problem) ? kExitOk : Fail(problem);
}
