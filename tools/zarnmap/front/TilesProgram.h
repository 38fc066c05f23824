// zarnmap-tiles, the helper program that runs the commands that load a tile set: installed in
// the helper folder (libexec), or beside zarnmap in a build folder.
#pragma once

#include "CommandArguments.h"

// Replaces this process by zarnmap-tiles with the same command; returns only when that fails,
// with exit status 1 and one line saying why.
int RunInTilesProgram(const CommandArguments& arguments);
