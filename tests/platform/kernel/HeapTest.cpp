// The process heap: zeroed blocks, aligned for any type and whole to their last byte, and
// refused calls the layer does not supply.
#include <gtest/gtest.h>
#include <windows.h>

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// 2 << 20 is 2,097,152 bytes, or 2 MiB.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

TEST(HeapTest, BlocksAreZeroedAlignedAndWholeUntilFreed) {
    // The sizes sit at the edges: empty, one byte, just past 4096, and just below, at and beyond
    // multiples of kHugePage. Even size 0 must give a block that can be freed.
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{4100}, kHugePage - 4, kHugePage,
                             2 * kHugePage + 4}) {
        SCOPED_TRACE(size);
        auto* block = static_cast<unsigned char*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, size));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
        EXPECT_TRUE(std::all_of(block, block + size, [](unsigned char byte) { return byte == 0; }));
        // Writing each byte shows that the block is usable up to its last one.
        std::fill(block, block + size, 0xA5);
#if defined(__SANITIZE_ADDRESS__)
        // The bytes directly before and after the block must be poisoned, so the size may not be
        // rounded up unnoticed.
        EXPECT_TRUE(__asan_address_is_poisoned(block + size)) << "running off the end is caught";
        EXPECT_TRUE(__asan_address_is_poisoned(block - 1));
#endif
        EXPECT_TRUE(HeapFree(GetProcessHeap(), 0, block));
    }
}

// A block freed and asked for again comes back zeroed, though the memory may be the same.
TEST(HeapTest, ReusedMemoryIsZeroedAgain) {
    for (std::size_t size : {std::size_t{64}, 2 * kHugePage}) {
        SCOPED_TRACE(size);
        auto* block = static_cast<unsigned char*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, size));
        ASSERT_NE(block, nullptr);
        // Leaves non-zero bytes behind, so memory handed out again without clearing would fail the
        // check below.
        std::fill(block, block + size, 0xA5);
        ASSERT_TRUE(HeapFree(GetProcessHeap(), 0, block));
        block = static_cast<unsigned char*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, size));
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(std::all_of(block, block + size, [](unsigned char byte) { return byte == 0; }));
        EXPECT_TRUE(HeapFree(GetProcessHeap(), 0, block));
    }
}

TEST(HeapTest, RefusesCallsItDoesNotSupply) {
    int elsewhere = 0;
    // Without HEAP_ZERO_MEMORY the request is refused, small as it is.
    EXPECT_EQ(HeapAlloc(GetProcessHeap(), 0, 16), nullptr);
    // A local variable's address serves as a handle that is not the process heap.
    EXPECT_EQ(HeapAlloc(&elsewhere, HEAP_ZERO_MEMORY, 16), nullptr);
    // No block can be this large, and adding even one byte to the size would wrap to 0.
    EXPECT_EQ(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, SIZE_MAX), nullptr);
    void* block = HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, 16);
    ASSERT_NE(block, nullptr);
    // The refused call must leave the block allocated, so the last HeapFree still succeeds.
    EXPECT_FALSE(HeapFree(&elsewhere, 0, block));
    // Freeing null succeeds and does nothing.
    EXPECT_TRUE(HeapFree(GetProcessHeap(), 0, nullptr));
    EXPECT_TRUE(HeapFree(GetProcessHeap(), 0, block));
}

}  // namespace
