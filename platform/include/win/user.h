// Window classes, windows, messages, the message loop, scroll bars, capture, painting, menus,
// message boxes, icons and cursors.
#pragma once
#include "base.h"
