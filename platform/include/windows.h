// The Windows API subset the editor is written against, supplied on Linux by our own layer.
#pragma once

#include "win/base.h"
#include "win/kernel.h"
#include "win/user.h"
#include "win/gdi.h"
#include "win/dialog.h"
#include "win/shell.h"
#include "win/clipboard.h"
#include "win/runtime.h"

// The program's entry point; the layer's main() calls it.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPSTR commandLine, int showCommand);
