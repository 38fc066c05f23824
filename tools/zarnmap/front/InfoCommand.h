// zarnmap info MAP.map: the map's size and what its cells hold.
#pragma once

#include "CommandArguments.h"

int RunInfo(const CommandArguments& arguments);
