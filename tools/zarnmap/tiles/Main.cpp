// zarnmap-tiles' entry: render, tmx and import, which zarnmap hands on to this program. A run brings up
// the display, so the layer starts as it does for the editor and hands the command line to
// WinMain; help and usage errors need nothing of it.
#include <windows.h>

#include <algorithm>

#include "CommandLine.h"
#include "Headless.h"
#include "TileCommands.h"
#include "Zarnmap.h"
#include "platform_entry.h"

namespace {

const Command kCommands[] = {{&kRenderText, RunRender}, {&kTmxText, RunTmx}, {&kImportText, RunImport}};

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + std::min(argc, 1), argv + argc);
    if (!RunsCommand(words, kCommands)) return RunZarnmap(words, kCommands);
    PrepareHeadlessQt();
    return platform::EnterWinMain(argc, argv, WinMain);
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    return RunZarnmap(SplitCommandLine(commandLine), kCommands);
}
