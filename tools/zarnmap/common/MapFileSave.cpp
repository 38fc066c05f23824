#include "MapFileSave.h"

#include "MapPath.h"
#include "OutputFile.h"

bool SaveMapFile(const std::string& path, const cTileMap& map, std::string& problem) {
    if (!FitsMapPath(path, problem)) return false;
    cSafeSave save;
    if (!BeginOutput(save, path, problem)) return false;
    save.WriteContent(map);
    return FinishOutput(save, path, problem);
}
