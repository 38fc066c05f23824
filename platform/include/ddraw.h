// DirectDraw 7, done in software by our layer.
#pragma once
#include <windows.h>
