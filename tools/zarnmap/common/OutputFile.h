// A file a command writes (OUT of render, tmx and import), through the library's safe save:
// the old file stays whole until the new one is complete, "-" is standard output.
#pragma once

#include <string>

#include "Tool/support/SafeSave.h"

// False, with "OUT: cannot be written: <reason>" in `problem`, when OUT cannot be written.
bool BeginOutput(cSafeSave& save, const std::string& path, std::string& problem);

// Makes the written content OUT's. False with the problem line when it failed; a save that
// may not survive a power cut is done, and says so on standard error.
bool FinishOutput(cSafeSave& save, const std::string& path, std::string& problem);
