// zarnmap info [--cell X,Y] MAP.map: the map's size and what its cells hold, or one cell.
#pragma once

#include "CommandArguments.h"

int RunInfo(const CommandArguments& arguments);
