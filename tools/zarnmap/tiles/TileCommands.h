// The commands that load a tile set, which needs the layer started: render, tmx, import and
// thumbnail.
#pragma once

#include "CommandArguments.h"

// zarnmap render [--max-pixels N] [--format bmp|png] [--level L] TILES.td MAP.map OUT
int RunRender(const CommandArguments& arguments);
// zarnmap tmx TILES.td MAP.map OUT.tmx
int RunTmx(const CommandArguments& arguments);
// zarnmap import TILES.td IN.tmx OUT.map
int RunImport(const CommandArguments& arguments);
// zarnmap thumbnail [-s SIZE] MAP.map OUT.png
int RunThumbnail(const CommandArguments& arguments);
