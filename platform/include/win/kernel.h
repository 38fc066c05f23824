// Kernel services: last error, system messages, string length, the process heap.
#pragma once
#include "base.h"

#include <cstdarg>

// Error codes the layer sets as the thread's last error.
#define ERROR_SUCCESS 0L
#define NO_ERROR 0L
#define ERROR_INVALID_FUNCTION 1L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_PATH_NOT_FOUND 3L
#define ERROR_ACCESS_DENIED 5L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_BAD_FORMAT 11L
#define ERROR_INVALID_DATA 13L
#define ERROR_READ_FAULT 30L
#define ERROR_OUTOFMEMORY 14L
#define ERROR_NOT_SUPPORTED 50L
#define ERROR_FILE_EXISTS 80L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_CALL_NOT_IMPLEMENTED 120L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_INVALID_NAME 123L
#define ERROR_ALREADY_EXISTS 183L
#define ERROR_MR_MID_NOT_FOUND 317L
#define ERROR_INVALID_WINDOW_HANDLE 1400L
#define ERROR_INVALID_MENU_HANDLE 1401L
#define ERROR_CANNOT_FIND_WND_CLASS 1407L
#define ERROR_WINDOW_OF_OTHER_THREAD 1408L
#define ERROR_CLASS_ALREADY_EXISTS 1410L
#define ERROR_CLASS_DOES_NOT_EXIST 1411L
#define ERROR_CLASS_HAS_WINDOWS 1412L
#define ERROR_CLIPBOARD_NOT_OPEN 1418L
#define ERROR_CONTROL_ID_NOT_FOUND 1421L
#define ERROR_DC_NOT_FOUND 1425L
#define ERROR_RESOURCE_DATA_NOT_FOUND 1812L
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813L
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814L

DWORD WINAPI GetLastError();
void WINAPI SetLastError(DWORD code);

#define FORMAT_MESSAGE_ALLOCATE_BUFFER 0x00000100
#define FORMAT_MESSAGE_IGNORE_INSERTS 0x00000200
#define FORMAT_MESSAGE_FROM_STRING 0x00000400
#define FORMAT_MESSAGE_FROM_HMODULE 0x00000800
#define FORMAT_MESSAGE_FROM_SYSTEM 0x00001000
#define FORMAT_MESSAGE_ARGUMENT_ARRAY 0x00002000
#define FORMAT_MESSAGE_MAX_WIDTH_MASK 0x000000FF

#define LANG_NEUTRAL 0x00
#define SUBLANG_DEFAULT 0x01
#define MAKELANGID(primary, sub) ((((WORD)(sub)) << 10) | (WORD)(primary))

// Writes the system's text for `messageId` (FORMAT_MESSAGE_FROM_SYSTEM only) into `buffer`
// and returns its length without the terminator; 0 for a code without text or a buffer too
// small, with the last error set.
DWORD WINAPI FormatMessageA(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, LPSTR buffer,
                            DWORD size, va_list* arguments);

int WINAPI lstrlenA(LPCSTR text);

typedef std::size_t SIZE_T;

#define HEAP_ZERO_MEMORY 0x00000008

// The process's heap, the only one the layer has.
HANDLE WINAPI GetProcessHeap();
// A zeroed block of `size` bytes from the process heap (HEAP_ZERO_MEMORY only), aligned for any
// type; null when the memory is not there or the call asks for anything else.
LPVOID WINAPI HeapAlloc(HANDLE heap, DWORD flags, SIZE_T size);
// Returns a block HeapAlloc gave to the process heap; a null block is nothing to return.
BOOL WINAPI HeapFree(HANDLE heap, DWORD flags, LPVOID block);

// Global memory: movable blocks reached through a handle, as the clipboard takes them.
typedef HANDLE HGLOBAL;

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)

// A block of `size` bytes (zeroed with GMEM_ZEROINIT), or null with the last error set. Every
// block, GMEM_FIXED or not, is reached through GlobalLock: the handle is never the address.
HGLOBAL WINAPI GlobalAlloc(UINT flags, SIZE_T size);
// The block's address, counting one lock more; null for a handle that names no block.
LPVOID WINAPI GlobalLock(HGLOBAL memory);
// Counts one lock less; TRUE while the block stays locked.
BOOL WINAPI GlobalUnlock(HGLOBAL memory);
// The bytes the block holds; 0 for a handle that names no block.
SIZE_T WINAPI GlobalSize(HGLOBAL memory);
// Frees the block: null when done, the handle itself when it names no block.
HGLOBAL WINAPI GlobalFree(HGLOBAL memory);
