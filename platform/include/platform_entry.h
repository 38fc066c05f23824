// The layer's start-up, for a program's own main(): entering WinMain with the command line it
// gets (the editor, once its own options are answered), or running a function inside the
// layer's application with the arguments left as they are (zarnmap-tiles).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "win/base.h"

namespace platform {

using WinMainProcedure = int(WINAPI*)(HINSTANCE, HINSTANCE, LPSTR, int);

// Starts the layer's application and runs `program` in it; returns its result when it returns.
// For a program that needs the layer but keeps its arguments as main() got them. Without a
// display the process ends with one line on standard error and exit status 1.
int RunWithApplication(const char* programPath, const std::function<int()>& program);

// Hands argc and argv to the runtime's __argc and __argv, starts the layer's application and
// calls `winMain` with the module instance, the command line joined from argv[1] on, and
// SW_SHOWNORMAL; returns its result when it returns.
int EnterWinMain(int argc, char** argv, WinMainProcedure winMain);

// The arguments joined into one command line by the platform's quoting rules, so that the
// usual splitting gives them back unchanged: single blanks between arguments; an argument that
// is empty or holds a blank, tab, line feed, vertical tab or double quote is put in double
// quotes, each of its double quotes written \" and the backslashes before one (or before the
// closing quote) doubled. Other backslashes and all other bytes pass unchanged.
std::string JoinCommandLine(const std::vector<std::string>& arguments);

}  // namespace platform
