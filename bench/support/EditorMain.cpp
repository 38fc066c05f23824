#include "EditorMain.h"

#include <benchmark/benchmark.h>

#include <platform_testing.h>

#include "app/cBrelApp.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

int RunBenchmarksInEditor(bool (*prepare)()) {
    return RunInEditor([prepare] {
        if (!prepare()) return false;
        benchmark::RunSpecifiedBenchmarks();
        return true;
    });
}

int RunInEditor(const std::function<bool()>& work) {
    // The editor keeps its view layout in the config folder and takes it back at its start: the
    // benchmarks run the views as created, and leave the user's folder alone.
    char config[] = "/tmp/zarn-bench-config-XXXXXX";
    if (mkdtemp(config)) setenv("XDG_CONFIG_HOME", config, 1);
    int status = 0;
    testing_window::Script script;
    script.Then([&] {
        if (!work()) status = 1;
        PostQuitMessage(0);
    });
    char commandLine[] = "";
    if (WinMain(platform::ModuleInstance(), nullptr, commandLine, SW_SHOWNORMAL) != 0) status = 1;
    std::error_code ignored;
    std::filesystem::remove_all(config, ignored);
    return status;
}
