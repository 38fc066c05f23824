// The clipboard: a window opens it, empties it to own it, puts data in one handle of global
// memory a format, and closes it, which publishes the data to every program on the desktop.
// Data of other programs is read the same way, while the clipboard is open.
#pragma once
#include "base.h"
#include "kernel.h"

// Zero-terminated narrow text; lines end in "\r\n". Other programs see plain text with "\n".
#define CF_TEXT 1

// TRUE when the calling program now has the clipboard open; FALSE while it is already open.
BOOL WINAPI OpenClipboard(HWND owner);
BOOL WINAPI CloseClipboard();
// Drops what the clipboard holds and makes the opener its owner; the clipboard must be open.
BOOL WINAPI EmptyClipboard();
// The clipboard takes the block (GMEM_MOVEABLE) and frees it when it is replaced; the caller
// must not free it after a success. Only after EmptyClipboard; null data is refused.
HANDLE WINAPI SetClipboardData(UINT format, HANDLE data);
// A block the clipboard owns and frees when it closes; null when the format is not there.
HANDLE WINAPI GetClipboardData(UINT format);
// Whether the clipboard holds data in the format; the clipboard need not be open.
BOOL WINAPI IsClipboardFormatAvailable(UINT format);
// A format of the program's own, 0xC000 to 0xFFFF, the same for the same name in any case.
// Other programs see its data under the name, which is therefore a MIME type.
UINT WINAPI RegisterClipboardFormatA(LPCSTR name);
