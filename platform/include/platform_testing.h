// For tests only: choosing the emulated display mode, and a scripted user that drives real
// input inside the program's own message loop and reads back what windows show.
#pragma once

#include "testing/window.h"
#include "testing/display.h"
#include "testing/dialog.h"
