// The layer's start-up, for a program with a main() of its own that enters WinMain only when
// it needs the layer (the editor's entry calls it at once), and the command line WinMain gets.
#pragma once

#include <string>
#include <vector>

#include "win/base.h"

namespace platform {

using WinMainProcedure = int(WINAPI*)(HINSTANCE, HINSTANCE, LPSTR, int);

// Hands argc and argv to the runtime's __argc and __argv, starts the layer's application and
// calls `winMain` with the module instance, the command
// line joined from argv[1] on, and SW_SHOWNORMAL; returns its result when it returns.
int EnterWinMain(int argc, char** argv, WinMainProcedure winMain);

// The arguments joined into one command line by the platform's quoting rules, so that the
// usual splitting gives them back unchanged: single blanks between arguments; an argument that
// is empty or holds a blank, tab, line feed, vertical tab or double quote is put in double
// quotes, each of its double quotes written \" and the backslashes before one (or before the
// closing quote) doubled. Other backslashes and all other bytes pass unchanged.
std::string JoinCommandLine(const std::vector<std::string>& arguments);

}  // namespace platform
