/*
 * Stands in for the process heap functions, recording the largest request and failing allocations
 * on demand. As the counters are global, a watch clears them when it starts and cancels planned
 * failures when it ends.
 */
#include "CellMemoryWatch.h"

#include <windows.h>

#include <cstdlib>

namespace {

int g_passing = 0;
int g_failing = 0;
std::size_t g_largestRequest = 0;
char g_processHeap;  // what the replaced GetProcessHeap names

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

void* Allocate(std::size_t size) {
    if (size > g_largestRequest) g_largestRequest = size;
    // A request refused for its size still uses up one planned success or failure.
    if (NextAllocationFails() || size > CellMemoryWatch::RefusedAbove) return nullptr;
    // Memory comes back zeroed whatever flags HeapAlloc was given, and a size of 0 still yields a
    // block.
    return std::calloc(1, size == 0 ? 1 : size);
}

}  // namespace

CellMemoryWatch::CellMemoryWatch() {
    Fail(0, 0);
    g_largestRequest = 0;
}

CellMemoryWatch::~CellMemoryWatch() { Fail(0, 0); }

void CellMemoryWatch::Fail(int passing, int failing) {
    g_passing = passing;
    g_failing = failing;
}

std::size_t CellMemoryWatch::LargestRequest() const { return g_largestRequest; }

HANDLE WINAPI GetProcessHeap() { return &g_processHeap; }

LPVOID WINAPI HeapAlloc(HANDLE, DWORD, SIZE_T size) { return Allocate(size); }

BOOL WINAPI HeapFree(HANDLE, DWORD, LPVOID block) {
    std::free(block);
    return TRUE;
}
