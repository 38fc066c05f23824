// Regions straight from the system's anonymous mappings, which come zeroed. A region of 2 MiB
// or more starts on a 2 MiB boundary and is advised for huge pages, so that filling it costs a
// page fault per 2 MiB rather than per 4 KiB. Each region's mapping is recorded just below it,
// in the one page of the mapping that precedes the region. Under AddressSanitizer the rest of
// the mapping is marked unaddressable, so that running off a region's end is still caught.
#include <windows.h>

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

struct Mapping {
    void* base;
    std::size_t length;
};

std::size_t RoundUp(std::size_t value, std::size_t unit) { return (value + unit - 1) / unit * unit; }

Mapping* MappingOf(void* region) { return static_cast<Mapping*>(region) - 1; }

// Everything of the mapping but the region, its record included.
void PoisonAround(const Mapping& mapping, void* region, std::size_t size) {
    char* const base = static_cast<char*>(mapping.base);
    char* const start = static_cast<char*>(region);
    ASAN_POISON_MEMORY_REGION(base, start - base);
    ASAN_POISON_MEMORY_REGION(start + size, base + mapping.length - (start + size));
}

LPVOID Refuse(DWORD error) {
    SetLastError(error);
    return nullptr;
}

}  // namespace

LPVOID WINAPI VirtualAlloc(LPVOID address, SIZE_T size, DWORD allocationType, DWORD protect) {
    if (address != nullptr || size == 0 || allocationType != (MEM_COMMIT | MEM_RESERVE) || protect != PAGE_READWRITE)
        return Refuse(ERROR_INVALID_PARAMETER);
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t alignment = size >= kHugePage ? kHugePage : page;
    if (size > SIZE_MAX / 2 - alignment - page) return Refuse(ERROR_NOT_ENOUGH_MEMORY);
    // One page for the record, room to reach the alignment, and the region's pages.
    const std::size_t length = page + alignment + RoundUp(size, page);
    void* base = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) return Refuse(ERROR_NOT_ENOUGH_MEMORY);
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(base) + page;
    void* region = reinterpret_cast<void*>(RoundUp(first, alignment));
    const Mapping mapping = {base, length};
    *MappingOf(region) = mapping;
    PoisonAround(mapping, region, size);
    if (alignment == kHugePage) madvise(region, RoundUp(size, page), MADV_HUGEPAGE);
    return region;
}

BOOL WINAPI VirtualFree(LPVOID address, SIZE_T size, DWORD freeType) {
    if (address == nullptr || size != 0 || freeType != MEM_RELEASE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    ASAN_UNPOISON_MEMORY_REGION(MappingOf(address), sizeof(Mapping));
    const Mapping mapping = *MappingOf(address);
    // The addresses may be mapped again, for memory that is all addressable.
    ASAN_UNPOISON_MEMORY_REGION(mapping.base, mapping.length);
    return munmap(mapping.base, mapping.length) == 0;
}
