// zarnmap's entry. Help, usage errors and info run here; a run of any other command continues in
// zarnmap-tiles, so that this program starts without the layer and its graphics libraries.
#include <algorithm>

#include "InfoCommand.h"
#include "TilesProgram.h"
#include "Zarnmap.h"

namespace {

const Command kCommands[] = {{&kInfoText, RunInfo}, {&kRenderText, RunInTilesProgram}, {&kTmxText, RunInTilesProgram},
                            {&kImportText, RunInTilesProgram}, {&kThumbnailText, RunInTilesProgram}};

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
    return RunZarnmap(words, kCommands);
}
