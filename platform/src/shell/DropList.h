// The record behind an HDROP: the names of the files dropped, as the file system spells them.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace platform {

// A new drop handle holding the names; DragFinish frees it.
HDROP MakeDrop(std::vector<std::string> paths);

}  // namespace platform
