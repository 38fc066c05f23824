// Common open and save dialogs.
#pragma once
#include <windows.h>
