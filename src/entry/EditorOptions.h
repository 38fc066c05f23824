// The two options the editor answers before anything else starts, so that neither needs a
// display: --help prints the usage and --version the version, both to standard output.
#pragma once

#include <string>
#include <vector>

// True when `arguments` (those after the program's name) ask for --help or --version, which
// is then answered; the run ends there with exit status 0. Options are looked for up to "--".
bool AnswerEditorOption(const std::vector<std::string>& arguments);
