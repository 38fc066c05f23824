/*
 * Replaces the global array new and delete with versions on malloc and free that record the
 * largest request and can fail on demand. The counters are shared by the whole program, so a watch
 * resets them when it is made and ends any planned failures when it goes; two watches at once
 * would disturb each other.
 */
#include "ArrayAllocationWatch.h"

#include <cstdlib>
#include <new>

namespace {

int g_passing = 0;
int g_failing = 0;
std::size_t g_largestRequest = 0;

// Counts the request against the passing and failing allocations still to come.
bool NextAllocationFails() {
    if (g_passing > 0) {
        --g_passing;
        return false;
    }
    if (g_failing == 0) return false;
    --g_failing;
    return true;
}

void* AllocateArray(std::size_t size) {
    if (size > g_largestRequest) g_largestRequest = size;
    // The countdown is asked first, so a request that is refused for its size still uses up one
    // planned success or failure.
    if (NextAllocationFails() || size > ArrayAllocationWatch::RefusedAbove) return nullptr;
    // malloc(0) may return null, which would look like a failed allocation.
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

ArrayAllocationWatch::ArrayAllocationWatch() {
    Fail(0, 0);
    g_largestRequest = 0;
}

ArrayAllocationWatch::~ArrayAllocationWatch() { Fail(0, 0); }

void ArrayAllocationWatch::Fail(int passing, int failing) {
    g_passing = passing;
    g_failing = failing;
}

std::size_t ArrayAllocationWatch::LargestRequest() const { return g_largestRequest; }

void* operator new[](std::size_t size) {
    if (void* block = AllocateArray(size)) return block;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateArray(size); }

void operator delete[](void* block) noexcept { std::free(block); }

void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
