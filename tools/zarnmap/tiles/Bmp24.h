// A 16-bit picture written as a 24-bit bitmap file, which every image viewer shows with the
// right colours (a 16-bit file without colour masks is read as 5-5-5). Channels are widened by
// bit replication, so that the largest value of a channel becomes 255.
#pragma once

#include <string>

#include "Tool/cPicture.h"

// False, with the reason in `problem`, when the picture is not 16 bits per pixel, cannot be
// locked, or the file cannot be written.
bool SaveBmp24(cPicture& picture, const std::string& path, std::string& problem);
