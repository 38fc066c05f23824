#include "platform_entry.h"

namespace platform {

namespace {

bool NeedsQuotes(const std::string& argument) {
    return argument.empty() || argument.find_first_of(" \t\n\v\"") != std::string::npos;
}

// The argument in double quotes: a run of backslashes is doubled where a double quote follows
// it, the argument's own or the closing one, and each double quote of the argument is escaped.
void AppendQuoted(std::string& line, const std::string& argument) {
    line += '"';
    std::size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        line.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        line += c;
        backslashes = 0;
    }
    line.append(2 * backslashes, '\\');
    line += '"';
}

}  // namespace

std::string JoinCommandLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) line += ' ';
        if (NeedsQuotes(arguments[i]))
            AppendQuoted(line, arguments[i]);
        else
            line += arguments[i];
    }
    return line;
}

}  // namespace platform
