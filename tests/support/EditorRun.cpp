/*
 * Calls WinMain in-process on a g_App rebuilt in its own storage.
 */
#include "support/EditorRun.h"

#include <platform_testing.h>

#include <new>
#include <string>

#include "app/cBrelApp.h"

namespace test_support {

int RunEditorMain(const char* commandLine) {
    g_App.~cBrelApp();
    new (&g_App) cBrelApp();
    MSG leftOver;
    PeekMessageA(&leftOver, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    // WinMain takes a mutable char*, so it gets a copy that lives until it returns.
    std::string line = commandLine;
    return WinMain(platform::ModuleInstance(), nullptr, line.data(), SW_SHOWNORMAL);
}

}  // namespace test_support
