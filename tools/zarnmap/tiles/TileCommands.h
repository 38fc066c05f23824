// The commands that load a tile set, which needs the layer started: render and tmx.
#pragma once

#include "CommandArguments.h"

// zarnmap render [--max-pixels N] [--format bmp|png] [--level L] TILES.td MAP.map OUT
int RunRender(const CommandArguments& arguments);
// zarnmap tmx TILES.td MAP.map OUT.tmx
int RunTmx(const CommandArguments& arguments);
