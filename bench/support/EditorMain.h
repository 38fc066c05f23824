// The main() part of a benchmark program that runs the real editor: once its loop is idle,
// `prepare` sets the scene up and the registered benchmarks run inside the loop; then the
// editor ends. Call it with the layer's application object made and the benchmarks registered.
#pragma once

#include <functional>

// 0 when the editor prepared, ran the benchmarks and ended cleanly; 1 otherwise.
int RunBenchmarksInEditor(bool (*prepare)());

// Runs `work` once the editor's loop is idle, then ends the editor: 0 when `work` and the editor
// succeeded, 1 otherwise.
int RunInEditor(const std::function<bool()>& work);
