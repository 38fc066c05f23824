// This test program replaces the global allocation functions of new and new[], and the layer's
// process heap, so that a test can see the largest block the program asked for while it was
// watching.
#pragma once

#include <cstddef>

namespace hardening_test {

// Forgets the largest request seen so far, and the count of heap blocks.
void ResetLargestRequest();
std::size_t LargestRequest();
// The blocks asked of the process heap (where map cells come from) since the reset.
int HeapRequestCount();

}  // namespace hardening_test
