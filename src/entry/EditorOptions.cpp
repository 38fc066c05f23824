/*
 * Scans the arguments once, then answers at most one thing: help wins over version, and version
 * over an unknown option, whatever order they came in. The result is the process's exit status, or
 * -1 when the caller should go on and start the editor.
 */
#include "EditorOptions.h"

#include <cstdio>

#include "ZarnVersion.h"

namespace {

constexpr const char* kUsage = "usage: zarn-map-editor [TILES.td] [MAP.map]\n";
constexpr const char* kSummary = "Edits tile maps: stamps blocks of a tile set's tiles into a map.\n";
constexpr const char* kDescription =
    "\n"
    "Loads the tile set TILES.td and the map MAP.map at start, as Tile > Load and Map > Load\n"
    "do; either may be given alone, each known by its extension. A tile descriptor lists BMP\n"
    "files, each cut into 32 x 32 tiles; a map file holds its width and height in cells and\n"
    "the tile index of each cell. The editor needs a display; without one it says so in one\n"
    "line and exits with 1.\n"
    "\n"
    "options:\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "  --         ends the options: the arguments after it are files, even those starting with -\n";

}  // namespace

int AnswerEditorOption(const std::vector<std::string>& arguments) {
    bool help = false;
    bool version = false;
    const std::string* unknown = nullptr;
    for (const std::string& argument : arguments) {
        // Options end here, so `-- --help` names a file and gives -1.
        if (argument == "--") break;
        help = help || argument == "--help";
        version = version || argument == "--version";
        // Only the first unknown option is kept for the message. A lone "-" has size 1 and is not
        // taken as an option. The pointer refers into `arguments`, which outlives its use below.
        if (!unknown && argument.size() > 1 && argument[0] == '-' && argument != "--help" && argument != "--version")
            unknown = &argument;
    }
    if (help) {
        std::printf("%s%s%s", kUsage, kSummary, kDescription);
        return 0;
    }
    if (version) {
        std::printf("zarn-map-editor %s\n", kZarnVersion);
        return 0;
    }
    if (!unknown) return -1;
    std::fprintf(stderr, "zarn-map-editor: unknown option %s\n%s", unknown->c_str(), kUsage);
    return 2;
}
