// The baseline each benchmark stands beside: a plain memcpy of the bytes it writes.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

// Copies `bytes` bytes between two buffers at every iteration and counts them as processed.
void MemcpyBaseline(benchmark::State& state, std::size_t bytes);
