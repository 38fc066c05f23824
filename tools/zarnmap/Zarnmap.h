// The program: picks the command that the first argument names and runs it.
#pragma once

#include <string>
#include <vector>

// The exit status: 0 done, 1 failed (one line on standard error says why), 2 a usage error.
int RunZarnmap(const std::vector<std::string>& arguments);

// True when the arguments make a run of a command that needs the layer started (render, tmx);
// help, usage errors and info need nothing of it.
bool NeedsLayer(const std::vector<std::string>& arguments);
