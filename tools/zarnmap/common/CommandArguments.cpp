#include "CommandArguments.h"

#include <charconv>

namespace {

constexpr const char* kMaxPixels = "--max-pixels";

// A positive decimal count, digits only.
bool ParsePositive(const std::string& text, long long& value) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && value > 0;
}

bool ParseMaxPixels(const std::string& value, CommandArguments& parsed, std::string& problem) {
    if (ParsePositive(value, parsed.maxPixels)) return true;
    problem = std::string(kMaxPixels) + " wants a positive number of pixels, not '" + value + "'";
    return false;
}

}  // namespace

bool ParseCommandArguments(const std::vector<std::string>& words, bool takesMaxPixels, CommandArguments& parsed,
                           std::string& problem) {
    const std::string maxPixelsEquals = std::string(kMaxPixels) + "=";
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (optionsEnded || word.size() < 2 || word[0] != '-') {
            parsed.operands.push_back(word);
        } else if (word == "--") {
            optionsEnded = true;
        } else if (word == "--help" || word == "-h") {
            parsed.help = true;
        } else if (takesMaxPixels && word == kMaxPixels) {
            if (i + 1 == words.size()) {
                problem = std::string(kMaxPixels) + " wants a number of pixels";
                return false;
            }
            if (!ParseMaxPixels(words[++i], parsed, problem)) return false;
        } else if (takesMaxPixels && word.starts_with(maxPixelsEquals)) {
            if (!ParseMaxPixels(word.substr(maxPixelsEquals.size()), parsed, problem)) return false;
        } else {
            problem = "unknown option '" + word + "'";
            return false;
        }
    }
    return true;
}
