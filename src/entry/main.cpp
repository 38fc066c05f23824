// The editor's process entry: --help, --version and usage errors are answered at once; any other start
// brings up the layer and hands every argument on to WinMain.
#include <windows.h>

#include <algorithm>

#include "EditorOptions.h"
#include "platform_entry.h"

int main(int argc, char** argv) {
    const int answered = AnswerEditorOption({argv + std::min(argc, 1), argv + argc});
    if (answered >= 0) return answered;
    return platform::EnterWinMain(argc, argv, WinMain);
}
