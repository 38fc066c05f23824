// Virtual-key codes of the platform and Qt's keys, both ways.
#pragma once

#include <windows.h>

namespace platform {

// 0 for a key without a virtual-key code.
int VirtualKeyFromQt(int qtKey);

// 0 for a virtual-key code without a Qt key.
int QtKeyFromVirtualKey(int virtualKey);

}  // namespace platform
