// The main() of a benchmark program whose benchmarks share one scene: the layer's application
// object first, then the scene, the benchmarks, and the scene taken down before the
// application object.
#pragma once

#include <benchmark/benchmark.h>

#include <platform_testing.h>

// `current` points to the scene while the benchmarks run.
template <class Scene>
int RunWithScene(int argc, char** argv, Scene*& current) {
    testing_window::TestApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    {
        Scene scene;
        current = &scene;
        benchmark::RunSpecifiedBenchmarks();
        current = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
