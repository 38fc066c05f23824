// This test program replaces the layer's process heap, from which grids take their cells, so that tests can see how much a map asked for and can make its allocations
// fail. Requests above RefusedAbove bytes always fail, as on a machine without that much memory.
#pragma once

#include <cstddef>

class CellMemoryWatch {
public:
    static constexpr std::size_t RefusedAbove = std::size_t{1} << 30;

    // Starts watching: the largest request seen so far is forgotten, nothing fails yet.
    CellMemoryWatch();
    ~CellMemoryWatch();
    CellMemoryWatch(const CellMemoryWatch&) = delete;
    CellMemoryWatch& operator=(const CellMemoryWatch&) = delete;

    // Lets the next `passing` allocations succeed, fails the `failing` after them, and
    // lets every later one succeed again.
    void Fail(int passing, int failing);
    std::size_t LargestRequest() const;
};
