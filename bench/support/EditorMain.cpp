#include "EditorMain.h"

#include <benchmark/benchmark.h>

#include <platform_testing.h>

#include "app/cBrelApp.h"

int RunBenchmarksInEditor(bool (*prepare)()) {
    return RunInEditor([prepare] {
        if (!prepare()) return false;
        benchmark::RunSpecifiedBenchmarks();
        return true;
    });
}

int RunInEditor(const std::function<bool()>& work) {
    int status = 0;
    testing_window::Script script;
    script.Then([&] {
        if (!work()) status = 1;
        PostQuitMessage(0);
    });
    char commandLine[] = "";
    if (WinMain(platform::ModuleInstance(), nullptr, commandLine, SW_SHOWNORMAL) != 0) status = 1;
    return status;
}
