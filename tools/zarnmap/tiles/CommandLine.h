// The arguments of the command line that WinMain receives, split by the platform's rules, the
// inverse of the layer's joining: blanks and tabs outside double quotes separate arguments; a
// double quote opens or closes a quoted part; backslashes count only before a double quote,
// where each pair gives one backslash and an odd one left over makes the quote a plain one.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> SplitCommandLine(const char* line);
