/*
 * Puts a recorder in front of malloc and calloc: the new forms and HeapAlloc note the requested
 * size in one shared maximum, then take the block from the C library, so free releases it on
 * either path. HeapAlloc also counts its calls. A test resets both numbers, runs the watched code,
 * then reads them.
 */
#include "AllocationWatch.h"

#include <windows.h>

#include <cstdlib>
#include <new>

namespace hardening_test {

namespace {

std::size_t g_largestRequest = 0;
int g_heapRequests = 0;
// Only its address is used, as the handle GetProcessHeap returns.
char g_processHeap;

void* Allocate(std::size_t size) {
    // Noted before allocating, so a request malloc refuses still counts.
    if (size > g_largestRequest) g_largestRequest = size;
    // malloc(0) may return null, which AllocateOrThrow would turn into bad_alloc, so zero becomes
    // one byte.
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateZeroed(std::size_t size) {
    if (size > g_largestRequest) g_largestRequest = size;
    return std::calloc(1, size == 0 ? 1 : size);
}

void* AllocateOrThrow(std::size_t size) {
    if (void* block = Allocate(size)) return block;
    throw std::bad_alloc();
}

}  // namespace

void ResetLargestRequest() {
    g_largestRequest = 0;
    g_heapRequests = 0;
}
std::size_t LargestRequest() { return g_largestRequest; }
int HeapRequestCount() { return g_heapRequests; }

}  // namespace hardening_test

void* operator new(std::size_t size) { return hardening_test::AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return hardening_test::AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return hardening_test::Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return hardening_test::Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }

// Map cells come from the layer's process heap.
HANDLE WINAPI GetProcessHeap() { return &hardening_test::g_processHeap; }
// Ignores the flags: the block comes back zeroed even without HEAP_ZERO_MEMORY.
LPVOID WINAPI HeapAlloc(HANDLE, DWORD, SIZE_T size) {
    ++hardening_test::g_heapRequests;
    return hardening_test::AllocateZeroed(size);
}
BOOL WINAPI HeapFree(HANDLE, DWORD, LPVOID block) {
    std::free(block);
    return TRUE;
}
