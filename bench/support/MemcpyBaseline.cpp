/*
 * Times a single library call per iteration; the buffers are allocated and filled before the loop,
 * so that cost stays out of the figure.
 */
#include "MemcpyBaseline.h"

#include <cstdint>
#include <cstring>
#include <vector>

void MemcpyBaseline(benchmark::State& state, std::size_t bytes) {
    std::vector<char> from(bytes, 1);
    std::vector<char> to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        // Counts as a read of memory, so the copy is not dropped as unused.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void MemsetBaseline(benchmark::State& state, std::size_t bytes) {
    std::vector<char> to(bytes, 1);
    for (auto _ : state) {
        std::memset(to.data(), 0, bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
