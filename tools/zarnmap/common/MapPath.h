// The path of a .map file as cFile takes it: at most cFile::MaxPathLength characters.
#pragma once

#include <string>

// False, with the reason in `problem` ("MAP.map: ..."), for a path cFile would not open.
bool FitsMapPath(const std::string& path, std::string& problem);
