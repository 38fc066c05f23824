// Icon handles: system icons carry their number, module icons are their resource data.
#pragma once

#include <windows.h>

#include <resources/IconImage.h>

namespace platform {

// The resource data behind a module icon's handle; null for a system icon or none.
const IconGroup* IconGroupOf(HICON icon);

}  // namespace platform
