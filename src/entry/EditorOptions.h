// The two options the editor answers before anything else starts, so that neither needs a
// display: --help prints the usage and --version the version, both to standard output. Any
// other argument that starts with "-" before "--" is a usage error, answered the same way.
#pragma once

#include <string>
#include <vector>

// Answers --help or --version in `arguments` (those after the program's name) with exit status
// 0, or an unknown option with one line naming it and the usage on standard error and status 2;
// -1 when there is nothing to answer and the editor starts. Options are looked for up to "--".
int AnswerEditorOption(const std::vector<std::string>& arguments);
