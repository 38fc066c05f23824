// The process heap, over the C library's allocator, which takes large blocks straight from the
// system and hands freed ones out again without a trip to the system. Blocks are zeroed here,
// and only the block: the padding around a large one is never touched.
//
// A block of 2 MiB or more is placed half a page past a 2 MiB boundary and its whole 2 MiB
// pages are advised for huge pages, so that filling a fresh one costs a page fault per 2 MiB
// rather than per 4 KiB. The half page keeps copies between the block and the system's
// page-aligned file cache fast: at the same offset within their pages, or a little after it,
// the copy's loads keep waiting on its stores to the same offset, which halves its speed.
//
// Each block records the allocation it lies in just below it. Under AddressSanitizer the rest of
// the allocation is marked unaddressable, so that running off a block's end is still caught.
#include <windows.h>

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kBlockOffset = 2048;  // from the 2 MiB boundary
const char kProcessHeap = 0;

// Aligned as the allocation is, so that the block right after it is aligned for any type.
struct alignas(std::max_align_t) Allocation {
    void* start;
    std::size_t length;
};

Allocation* AllocationOf(void* block) { return static_cast<Allocation*>(block) - 1; }

std::uintptr_t RoundUp(std::uintptr_t value, std::size_t unit) { return (value + unit - 1) / unit * unit; }

// What a block of `size` bytes needs around it: room for the record, and for a large block
// the way to the next 2 MiB boundary and the offset from it.
std::size_t Padding(std::size_t size) { return sizeof(Allocation) + (size >= kHugePage ? kHugePage + kBlockOffset : 0); }

// The block's place in the allocation, advised for huge pages when it is large.
char* PlaceBlock(const Allocation& allocation, std::size_t size) {
    const std::uintptr_t afterRecord = reinterpret_cast<std::uintptr_t>(allocation.start) + sizeof(Allocation);
    if (size < kHugePage) return reinterpret_cast<char*>(afterRecord);
    char* const boundary = reinterpret_cast<char*>(RoundUp(afterRecord, kHugePage));
    madvise(boundary, (kBlockOffset + size) / kHugePage * kHugePage, MADV_HUGEPAGE);
    return boundary + kBlockOffset;
}

// Everything of the allocation but the block, its record included.
void PoisonAround(const Allocation& allocation, char* block, std::size_t size) {
    char* const start = static_cast<char*>(allocation.start);
    ASAN_POISON_MEMORY_REGION(start, block - start);
    ASAN_POISON_MEMORY_REGION(block + size, start + allocation.length - (block + size));
}

}  // namespace

HANDLE WINAPI GetProcessHeap() { return const_cast<char*>(&kProcessHeap); }

LPVOID WINAPI HeapAlloc(HANDLE heap, DWORD flags, SIZE_T size) {
    if (heap != GetProcessHeap() || flags != HEAP_ZERO_MEMORY || size > SIZE_MAX - Padding(size)) return nullptr;
    const std::size_t length = Padding(size) + size;
    const Allocation allocation = {std::malloc(length), length};
    if (allocation.start == nullptr) return nullptr;
    char* const block = PlaceBlock(allocation, size);
    *AllocationOf(block) = allocation;
    std::memset(block, 0, size);
    PoisonAround(allocation, block, size);
    return block;
}

BOOL WINAPI HeapFree(HANDLE heap, DWORD flags, LPVOID block) {
    if (heap != GetProcessHeap() || flags != 0) return FALSE;
    if (block == nullptr) return TRUE;
    ASAN_UNPOISON_MEMORY_REGION(AllocationOf(block), sizeof(Allocation));
    const Allocation allocation = *AllocationOf(block);
    ASAN_UNPOISON_MEMORY_REGION(allocation.start, allocation.length);
    std::free(allocation.start);
    return TRUE;
}
