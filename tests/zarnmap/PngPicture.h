// A PNG file read back through libpng's own reader, top row first: as 0x00RRGGBB pixels, or
// with the alpha as 0xAARRGGBB.
#pragma once

#include <string>

#include "ZarnmapFixtures.h"

bool LoadPng(const std::string& path, Image& image);
bool LoadPngWithAlpha(const std::string& path, Image& image);
