#include "MapFile.h"

#include "Report.h"
#include "Tool/map/ReadMapFile.h"

namespace {

// "-" names standard input, which is read as any other stream.
constexpr char kStandardInput[] = "/dev/stdin";

}  // namespace

std::string MapFileName(const std::string& path) { return path == "-" ? "standard input" : path; }

// Named pipes and standard input are read as files are; the reasons are the editor's own.
bool LoadMapFile(const std::string& path, cTileMap& map, std::string& problem) {
    const bool standardInput = path == "-";
    std::string reason;
    if (ReadMapFile(standardInput ? kStandardInput : path.c_str(), true, map, reason)) return true;
    problem = FileProblem(MapFileName(path), reason);
    return false;
}
