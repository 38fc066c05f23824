// The descriptor's sheets for the TMX commands, read only once the editor has accepted the
// descriptor, so that both commands number the tiles exactly as the editor does.
#pragma once

#include <string>
#include <vector>

#include "TileDescriptor.h"

// False, with one line in `problem`, when the editor would refuse the descriptor or its
// pictures changed between the two readings. `tileCount` is the tile set's count.
bool LoadDescriptorSheets(const std::string& path, std::vector<TileSheet>& sheets, int& tileCount,
                          std::string& problem);
