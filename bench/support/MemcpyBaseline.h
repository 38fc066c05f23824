// The baselines benchmarks stand beside: a plain memcpy of the bytes a copy writes, a plain
// memset of the bytes a fill writes.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

// Copies `bytes` bytes between two buffers at every iteration and counts them as processed.
void MemcpyBaseline(benchmark::State& state, std::size_t bytes);

// Sets `bytes` bytes of a buffer at every iteration and counts them as processed.
void MemsetBaseline(benchmark::State& state, std::size_t bytes);
