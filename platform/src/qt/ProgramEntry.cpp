#include "platform_entry.h"

#include <windows.h>

#include <algorithm>

#include "qt/Application.h"
#include "resources/Registry.h"

namespace platform {

int RunWithApplication(const char* programPath, const std::function<int()>& program) {
    // Qt is shown the program's name alone: the arguments belong to the program, and Qt would
    // take some of them (-style, -reverse, -platform and others) for its own and remove them.
    char unnamed[] = "";
    int qtArgc = 1;
    char* qtArgv[] = {programPath ? const_cast<char*>(programPath) : unnamed, nullptr};
    Application application(qtArgc, qtArgv);
    return program();
}

int EnterWinMain(int argc, char** argv, WinMainProcedure winMain) {
    __argc = argc;
    __argv = argv;
    const int first = std::min(argc, 1);
    std::string commandLine = JoinCommandLine({argv + first, argv + argc});
    return RunWithApplication(argc > 0 ? argv[0] : nullptr, [&] {
        return winMain(ModuleInstance(), nullptr, commandLine.data(), SW_SHOWNORMAL);
    });
}

}  // namespace platform
