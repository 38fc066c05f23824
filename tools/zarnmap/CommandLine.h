// The arguments of the command line that WinMain receives: the layer joins them with blanks
// and puts double quotes around an argument that is empty or holds a blank.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> SplitCommandLine(const char* line);
