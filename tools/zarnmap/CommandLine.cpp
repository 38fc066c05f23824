/*
 * Splits a command line into arguments at blanks outside double quotes; a null line gives none.
 */
#include "CommandLine.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<std::string> SplitCommandLine(const char* line) {
    std::vector<std::string> arguments;
    const char* next = line ? line : "";
    while (true) {
        while (IsBlank(*next)) ++next;
        if (*next == '\0') return arguments;
        std::string argument;
        bool quoted = false;
        for (; *next != '\0' && (quoted || !IsBlank(*next)); ++next) {
            if (*next == '"')
                quoted = !quoted;
            else
                argument += *next;
        }
        // Added even when empty, so a pair of quotes alone still counts as an argument.
        arguments.push_back(argument);
    }
}
