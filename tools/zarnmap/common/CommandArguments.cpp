/*
 * Turns the words after a command's name into a CommandArguments. Each option is a table row
 * holding its spelling, message texts and parse function; OptionsOf picks the table for the
 * command, and ParseValueOption matches a word against its rows. The main loop sorts words into
 * operands, the "--" mark, help and valued options, and stops at the first bad one, leaving in
 * `parsed` what was read until then.
 */
#include "CommandArguments.h"

#include <charconv>
#include <span>

namespace {

// A non-negative decimal number, digits only.
bool ParseNumber(const std::string& text, long long& value) {
    // from_chars reads a leading minus into a signed number, so "-5" has to be turned away here.
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Overflow sets `error`, and trailing text leaves `stop` short of `end`: "12x" stops at the x
    // and fails.
    return error == std::errc() && stop == end;
}

bool ParseMaxPixels(const std::string& text, CommandArguments& parsed) {
    return ParseNumber(text, parsed.maxPixels) && parsed.maxPixels > 0;
}

bool ParseLevel(const std::string& text, CommandArguments& parsed) {
    long long level = 0;
    // The local keeps `parsed` untouched on failure, and the bound is tested before the narrowing
    // to int.
    if (!ParseNumber(text, level) || level > 9) return false;
    parsed.level = static_cast<int>(level);
    return true;
}

bool ParseFormat(const std::string& text, CommandArguments& parsed) {
    if (text == "bmp") parsed.format = ImageFormat::Bmp;
    else if (text == "png") parsed.format = ImageFormat::Png;
    else return false;
    return true;
}

// "X,Y": two numbers and a comma, nothing else.
bool ParseCell(const std::string& text, CommandArguments& parsed) {
    const std::size_t comma = text.find(',');
    CellPosition cell;
    // "3,4" gives x 3 and y 4; "1,2,3" fails because the second part, "2,3", stops at its comma.
    if (comma == std::string::npos || !ParseNumber(text.substr(0, comma), cell.x) ||
        !ParseNumber(text.substr(comma + 1), cell.y))
        return false;
    parsed.cell = cell;
    return true;
}

// An option that takes a value, what its value is called in messages, and how it is read.
struct ValueOption {
    const char* name;
    const char* missing;  // "--name wants <this>" when the value is missing
    const char* wants;    // ... and when it is not one
    bool (*parse)(const std::string& text, CommandArguments& parsed);
};

const ValueOption kRenderOptions[] = {
    {"--max-pixels", "a number of pixels", "a positive number of pixels", ParseMaxPixels},
    {"--format", "a picture format", "bmp or png", ParseFormat},
    {"--level", "a compression level", "a compression level from 0 to 9", ParseLevel},
};

const ValueOption kCellOptions[] = {
    {"--cell", "a cell as X,Y", "a cell as X,Y (column and row, from 0)", ParseCell},
};

// The spans point at tables of static storage, so they stay valid after the return.
std::span<const ValueOption> OptionsOf(CommandOptions options) {
    switch (options) {
        case CommandOptions::Render: return kRenderOptions;
        case CommandOptions::Cell: return kCellOptions;
        case CommandOptions::None: break;
    }
    return {};
}

bool ParseValue(const ValueOption& option, const std::string& text, CommandArguments& parsed, std::string& problem) {
    if (option.parse(text, parsed)) return true;
    problem = std::string(option.name) + " wants " + option.wants + ", not '" + text + "'";
    return false;
}

// Reads the option that `words[i]` names, with its value, and moves `i` past them. False with
// `problem` empty when the word names none of `options`.
bool ParseValueOption(std::span<const ValueOption> options, const std::vector<std::string>& words, std::size_t& i,
                      CommandArguments& parsed, std::string& problem) {
    const std::string& word = words[i];
    for (const ValueOption& option : options) {
        // With the "=" included, "--levels" does not pass for "--level"; "--level=" passes an
        // empty value on, which its parser refuses.
        const std::string equals = std::string(option.name) + "=";
        if (word.starts_with(equals)) return ParseValue(option, word.substr(equals.size()), parsed, problem);
        if (word != option.name) continue;
        if (i + 1 == words.size()) {
            problem = std::string(option.name) + " wants " + option.missing;
            return false;
        }
        // The next word is the value whatever it looks like: "--format --help" complains about
        // '--help' instead of showing help.
        return ParseValue(option, words[++i], parsed, problem);
    }
    problem = "unknown option '" + word + "'";
    return false;
}

}  // namespace

bool ParseCommandArguments(const std::vector<std::string>& words, CommandOptions commandOptions,
                           CommandArguments& parsed, std::string& problem) {
    const std::span<const ValueOption> options = OptionsOf(commandOptions);
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A lone "-" is an operand, since it names a standard stream; after "--" even "-x.map" is
        // one.
        if (optionsEnded || word.size() < 2 || word[0] != '-') {
            parsed.operands.push_back(word);
        } else if (word == "--") {
            optionsEnded = true;
        } else if (word == "--help" || word == "-h") {
            // Reading goes on after help, so a bad option later in the line still fails.
            parsed.help = true;
        } else if (!ParseValueOption(options, words, i, parsed, problem)) {
            return false;
        }
    }
    return true;
}
