// One zarnmap command: its name, its operands, its help and what runs it.
#pragma once

#include "CommandArguments.h"

struct Command {
    const char* name;
    const char* synopsis;  // options and operands, as the usage line shows them
    const char* help;      // what the command does, for --help
    int operandCount;
    bool takesMaxPixels;
    bool needsLayer;  // it brings up the display, which runs on the layer's application
    int (*run)(const CommandArguments& arguments);
};

extern const Command kInfoCommand;
extern const Command kRenderCommand;
extern const Command kTmxCommand;
