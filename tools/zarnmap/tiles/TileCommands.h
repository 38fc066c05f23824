// The commands that load a tile set, which needs the layer started: render and tmx.
#pragma once

#include "CommandArguments.h"

// zarnmap render [--max-pixels N] TILES.td MAP.map OUT.bmp
int RunRender(const CommandArguments& arguments);
// zarnmap tmx TILES.td MAP.map OUT.tmx
int RunTmx(const CommandArguments& arguments);
