/*
 * Carries a block of map cells through the Windows clipboard. Copying offers the cells in the
 * format registered under kCellsType, which pasting reads back, and as plain text for other
 * programs. Both memory blocks are built before the clipboard is opened, so a failed allocation
 * leaves its old contents in place.
 */
#include "edit/CellClipboard.h"

#include "Tool/map/CellBlock.h"
#include "Tool/map/cMapGrid.h"

#include <cstring>
#include <vector>

namespace {

constexpr char kCellsType[] = "application/x-zarn-map-cells";

// The same number for the same name every time it is asked for.
UINT CellsFormat() { return RegisterClipboardFormatA(kCellsType); }

// A block of global memory holding the bytes, for the clipboard to take.
HGLOBAL GlobalCopy(const void* bytes, std::size_t size) {
    // The clipboard takes only movable memory, which has to be locked to get an address for the
    // copy.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory) return nullptr;
    std::memcpy(GlobalLock(memory), bytes, size);
    GlobalUnlock(memory);
    return memory;
}

// Hands the block to the clipboard, which owns it from then on; frees it when refused.
bool Give(UINT format, HGLOBAL memory) {
    if (memory && SetClipboardData(format, memory)) return true;
    if (memory) GlobalFree(memory);
    return false;
}

}  // namespace

// Only tile indexes go into the text: a row holding tiles 1 and 2 becomes "1,2" and a line break.
std::string CellsAsText(const cMapGrid& cells) {
    std::string text;
    for (int row = 0; row < cells.GetHeight(); ++row) {
        for (int column = 0; column < cells.GetWidth(); ++column) {
            if (column > 0) text += ',';
            text += std::to_string(cells.CellAt(row, column)->tileIndex);
        }
        text += "\r\n";
    }
    return text;
}

bool CopyCellsToClipboard(HWND owner, const cMapGrid& cells) {
    const std::vector<unsigned char> block = WriteCellBlock(cells);
    const std::string text = CellsAsText(cells);
    const UINT format = CellsFormat();
    if (block.empty() || !format) return false;
    HGLOBAL blockMemory = GlobalCopy(block.data(), block.size());
    // CF_TEXT ends at a null character, hence the extra byte.
    HGLOBAL textMemory = GlobalCopy(text.c_str(), text.size() + 1);
    if (!blockMemory || !textMemory || !OpenClipboard(owner)) {
        GlobalFree(blockMemory);
        GlobalFree(textMemory);
        return false;
    }
    // Emptying makes the window that opened the clipboard its owner, so it comes before both Give
    // calls.
    EmptyClipboard();
    const bool given = Give(format, blockMemory);
    // The cell format alone decides the result; a copy whose text was refused still counts.
    Give(CF_TEXT, textMemory);
    CloseClipboard();
    return given;
}

bool PasteCellsFromClipboard(HWND owner, cMapGrid& cells) {
    const UINT format = CellsFormat();
    if (!format || !OpenClipboard(owner)) return false;
    bool pasted = false;
    std::string reason;
    if (HANDLE memory = GetClipboardData(format)) {
        const auto* bytes = static_cast<const unsigned char*>(GlobalLock(memory));
        // The memory stays the clipboard's, so it is read before CloseClipboard and unlocked but
        // not freed. GlobalSize may be more than the size once asked for.
        pasted = bytes && ReadCellBlock(bytes, GlobalSize(memory), cells, reason);
        GlobalUnlock(memory);
    }
    CloseClipboard();
    return pasted;
}

bool ClipboardHoldsCells() {
    const UINT format = CellsFormat();
    return format && IsClipboardFormatAvailable(format);
}
