// The temporary names a save gives a finished file before it renames it over the target:
// ".zarn-" and eight letters or digits. A save killed between the two steps leaves such a file;
// the next save in that folder removes it.
#pragma once

#include <functional>
#include <string>

// Calls `attempt` with new temporary names until it answers anything but EEXIST, and returns
// that answer; `chosen` holds the last name tried. The names are short so that a long target
// name or folder never makes them fail.
int WithFreeTemporaryName(const std::function<int(const std::string&)>& attempt, std::string& chosen);

// Removes from the open folder the temporaries an earlier save left: files of exactly that
// naming, regular files owned by this process's user, unchanged for more than a minute (a
// younger one may be another save's, still running).
void RemoveLeftoverTemporaries(int folder);
