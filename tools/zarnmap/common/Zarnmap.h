// The program: picks the command that the first word names among the program's commands and
// runs it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "Command.h"

// The exit status: 0 done, 1 failed (one line on standard error says why), 2 a usage error.
int RunZarnmap(const std::vector<std::string>& words, std::span<const Command> commands);

// True when the words make a run of one of the commands, rather than help or a usage error.
bool RunsCommand(const std::vector<std::string>& words, std::span<const Command> commands);
