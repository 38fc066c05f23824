// A PNG file read back through libpng's own reader, as 0x00RRGGBB pixels, top row first.
#pragma once

#include <string>

#include "ZarnmapFixtures.h"

bool LoadPng(const std::string& path, Image& image);
