// zarnmap's entry. Help, usage errors and info need nothing of the layer and run at once;
// render and tmx bring up the display, so for them the layer starts as it does for the editor
// and hands the command line to WinMain.
#include <windows.h>

#include <algorithm>

#include "CommandLine.h"
#include "Headless.h"
#include "Zarnmap.h"
#include "platform_entry.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    if (!NeedsLayer(arguments)) return RunZarnmap(arguments);
    PrepareHeadlessQt();
    return platform::EnterWinMain(argc, argv, WinMain);
}

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) { return RunZarnmap(SplitCommandLine(commandLine)); }
