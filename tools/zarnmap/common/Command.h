// One zarnmap command: what it is called, takes and says for --help, and what runs it in the
// program at hand.
#pragma once

#include "CommandArguments.h"

struct CommandText {
    const char* name;
    const char* synopsis;  // options and operands, as the usage line shows them
    const char* help;      // what the command does, for --help
    int operandCount;
    CommandOptions options;
};

extern const CommandText kInfoText;
extern const CommandText kRenderText;
extern const CommandText kTmxText;
extern const CommandText kImportText;

struct Command {
    const CommandText* text;
    int (*run)(const CommandArguments& arguments);
};
