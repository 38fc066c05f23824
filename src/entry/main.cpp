// The editor's process entry: --help and --version are answered at once; any other start
// brings up the layer and hands every argument on to WinMain.
#include <windows.h>

#include <algorithm>

#include "EditorOptions.h"
#include "platform_entry.h"

int main(int argc, char** argv) {
    if (AnswerEditorOption({argv + std::min(argc, 1), argv + argc})) return 0;
    return platform::EnterWinMain(argc, argv, WinMain);
}
