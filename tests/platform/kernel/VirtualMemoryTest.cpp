// Memory regions straight from the system: zeroed, aligned, writable to their last byte, and
// refused for calls the layer does not supply.
#include <gtest/gtest.h>
#include <windows.h>

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstdint>

namespace {

// Alignment expected of regions smaller than kHugePage.
constexpr std::size_t kPage = 4096;
// 2 << 20 is 2,097,152 bytes; from this size on a region must start on a multiple of it.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::uintptr_t Address(const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); }

TEST(VirtualMemoryTest, RegionsAreZeroedAlignedAndWholeUntilReleased) {
    // The sizes lie on both sides of each boundary: 4100 spills into a second page, 2,097,148
    // still needs only page alignment, and 2,097,152 is the first that needs the larger one.
    for (std::size_t size : {std::size_t{1}, kPage, kPage + 4, kHugePage - 4, kHugePage, 2 * kHugePage + 4}) {
        SCOPED_TRACE(size);
        auto* region = static_cast<unsigned char*>(VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
        ASSERT_NE(region, nullptr);
        EXPECT_EQ(Address(region) % (size >= kHugePage ? kHugePage : kPage), 0u);
        EXPECT_TRUE(std::all_of(region, region + size, [](unsigned char byte) { return byte == 0; }));
        // Writes every byte with a nonzero value, so a later pass that got the same memory back
        // uncleared would fail the zero check.
        std::fill(region, region + size, 0xA5);
        EXPECT_EQ(region[size - 1], 0xA5);
#if defined(__SANITIZE_ADDRESS__)
        // The poison must begin right after the requested size: a region of 4100 bytes ends inside
        // a page, and rounding it up would hide an overrun.
        EXPECT_TRUE(__asan_address_is_poisoned(region + size)) << "running off the end is caught";
        EXPECT_TRUE(__asan_address_is_poisoned(region - 1));
#endif
        EXPECT_TRUE(VirtualFree(region, 0, MEM_RELEASE));
    }
}

TEST(VirtualMemoryTest, RefusesCallsItDoesNotSupply) {
    int somewhere = 0;
    const struct {
        LPVOID address;
        SIZE_T size;
        DWORD type;
        DWORD protect;
        DWORD error;
    } cases[] = {
        {nullptr, 0, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE, ERROR_INVALID_PARAMETER},
        {&somewhere, 16, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE, ERROR_INVALID_PARAMETER},
        {nullptr, 16, MEM_COMMIT, PAGE_READWRITE, ERROR_INVALID_PARAMETER},
        {nullptr, 16, MEM_COMMIT | MEM_RESERVE, 0, ERROR_INVALID_PARAMETER},
        {nullptr, SIZE_MAX, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE, ERROR_NOT_ENOUGH_MEMORY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes, type " << c.type << ", protection " << c.protect);
        // Clears the error left by the previous case, so that the code checked below comes from
        // this call.
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(VirtualAlloc(c.address, c.size, c.type, c.protect), nullptr);
        EXPECT_EQ(GetLastError(), c.error);
    }
    void* region = VirtualAlloc(nullptr, 16, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    ASSERT_NE(region, nullptr);
    // MEM_RELEASE takes size 0 only. The refusal must leave the region intact, because the last
    // line still releases it.
    EXPECT_FALSE(VirtualFree(region, 16, MEM_RELEASE)) << "a region is released whole";
    EXPECT_FALSE(VirtualFree(nullptr, 0, MEM_RELEASE));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    EXPECT_TRUE(VirtualFree(region, 0, MEM_RELEASE));
}

}  // namespace
