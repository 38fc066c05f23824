// Window classes, windows, messages, the message loop, scroll bars, capture, painting, menus,
// message boxes, icons and cursors.
#pragma once
#include "base.h"

// Message boxes.
#define MB_OK 0x00000000L
int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
