// This test program replaces the global array allocation functions, so that tests can see how
// much a map asked for and can make its allocations fail. Requests above RefusedAbove bytes
// always fail, as they would on a machine without that much memory.
#pragma once

#include <cstddef>

class ArrayAllocationWatch {
public:
    static constexpr std::size_t RefusedAbove = std::size_t{1} << 30;

    // Starts watching: the largest request seen so far is forgotten, nothing fails yet.
    ArrayAllocationWatch();
    ~ArrayAllocationWatch();
    ArrayAllocationWatch(const ArrayAllocationWatch&) = delete;
    ArrayAllocationWatch& operator=(const ArrayAllocationWatch&) = delete;

    // Lets the next `passing` array allocations succeed, fails the `failing` after them, and
    // lets every later one succeed again.
    void Fail(int passing, int failing);
    std::size_t LargestRequest() const;
};
