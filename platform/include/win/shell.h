// Files dropped on a window: a window that accepts them (DragAcceptFiles) receives
// WM_DROPFILES with an HDROP in wParam, reads the names with DragQueryFileA and frees the
// handle with DragFinish.
#pragma once
#include "base.h"

struct HDROP__;
typedef struct HDROP__* HDROP;

void WINAPI DragAcceptFiles(HWND window, BOOL accept);
// With `index` 0xFFFFFFFF: the number of files. With a null buffer: the length of the file's
// name without its terminating zero. Otherwise copies at most `capacity` - 1 bytes of it and a
// zero, and returns the bytes copied. 0 for an index past the last file.
UINT WINAPI DragQueryFileA(HDROP drop, UINT index, LPSTR buffer, UINT capacity);
void WINAPI DragFinish(HDROP drop);
