// Global memory: blocks of bytes in a handle table, each with its lock count. A block never
// moves while it exists, so a lock only counts.
#include "window/HandleTable.h"

#include <cstdlib>
#include <memory>

namespace platform {

namespace {

struct FreeBytes {
    void operator()(void* bytes) const { std::free(bytes); }
};

// The bytes are always zeroed: nothing of an earlier block ever shows through. A block of no
// bytes still has an address of its own.
struct GlobalBlock {
    std::unique_ptr<unsigned char, FreeBytes> bytes;
    SIZE_T size = 0;
    unsigned locks = 0;
};

HandleTable<GlobalBlock, HGLOBAL>& Blocks() {
    static HandleTable<GlobalBlock, HGLOBAL> table(0x40010);
    return table;
}

GlobalBlock* FindBlock(HGLOBAL memory) {
    GlobalBlock* block = Blocks().Find(memory);
    if (!block) SetLastError(ERROR_INVALID_HANDLE);
    return block;
}

}  // namespace

}  // namespace platform

using namespace platform;

HGLOBAL WINAPI GlobalAlloc(UINT flags, SIZE_T size) {
    if (flags & ~static_cast<UINT>(GMEM_MOVEABLE | GMEM_ZEROINIT)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto block = std::make_unique<GlobalBlock>();
    block->bytes.reset(static_cast<unsigned char*>(std::calloc(size > 0 ? size : 1, 1)));
    if (!block->bytes) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    block->size = size;
    return Blocks().Add(std::move(block));
}

LPVOID WINAPI GlobalLock(HGLOBAL memory) {
    GlobalBlock* block = FindBlock(memory);
    if (!block) return nullptr;
    ++block->locks;
    return block->bytes.get();
}

BOOL WINAPI GlobalUnlock(HGLOBAL memory) {
    GlobalBlock* block = FindBlock(memory);
    if (!block) return FALSE;
    if (block->locks > 0) --block->locks;
    if (block->locks == 0) SetLastError(NO_ERROR);
    return block->locks > 0;
}

SIZE_T WINAPI GlobalSize(HGLOBAL memory) {
    const GlobalBlock* block = FindBlock(memory);
    return block ? block->size : 0;
}

HGLOBAL WINAPI GlobalFree(HGLOBAL memory) {
    if (!FindBlock(memory)) return memory;
    Blocks().Remove(memory);
    return nullptr;
}
