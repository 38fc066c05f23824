// zarnmap-tiles' entry: render, tmx and import, which zarnmap hands on to this program. A run brings up
// the display, so the layer's application starts first and the command runs inside it with
// the arguments as main() got them; help and usage errors need nothing of it.
#include <algorithm>
#include <new>

#include "Headless.h"
#include "Report.h"
#include "TileCommands.h"
#include "Zarnmap.h"
#include "platform_entry.h"

namespace {

const Command kCommands[] = {{&kRenderText, RunRender}, {&kTmxText, RunTmx}, {&kImportText, RunImport}};

// A command that runs out of memory ends with its one line, as any other refusal does.
int RunCommand(const std::vector<std::string>& words) {
    try {
        return RunZarnmap(words, kCommands);
    } catch (const std::bad_alloc&) {
        return Fail("there is not enough memory for the command");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
    if (!RunsCommand(words, kCommands)) return RunZarnmap(words, kCommands);
    PrepareHeadlessQt();
    return platform::RunWithApplication(argc > 0 ? argv[0] : nullptr, [&] { return RunCommand(words); });
}
