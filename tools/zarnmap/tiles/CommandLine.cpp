#include "CommandLine.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Takes a run of backslashes from `next` on. Before a double quote, half of them are kept and
// an odd one escapes the quote, which is then taken too; elsewhere all of them are kept.
void TakeBackslashes(const char*& next, std::string& argument) {
    std::size_t count = 0;
    while (next[count] == '\\') ++count;
    const bool beforeQuote = next[count] == '"';
    argument.append(beforeQuote ? count / 2 : count, '\\');
    next += count;
    if (beforeQuote && count % 2 == 1) argument += *next++;
}

std::string TakeArgument(const char*& next) {
    std::string argument;
    bool quoted = false;
    while (*next != '\0' && (quoted || !IsBlank(*next))) {
        if (*next == '\\') {
            TakeBackslashes(next, argument);
        } else if (*next == '"') {
            quoted = !quoted;
            ++next;
        } else {
            argument += *next++;
        }
    }
    return argument;
}

}  // namespace

std::vector<std::string> SplitCommandLine(const char* line) {
    std::vector<std::string> arguments;
    const char* next = line ? line : "";
    while (true) {
        while (IsBlank(*next)) ++next;
        if (*next == '\0') return arguments;
        arguments.push_back(TakeArgument(next));
    }
}
