// What follows a command's name: --help (or -h), --max-pixels N (or --max-pixels=N) where the
// command takes it, "--" ending the options, and the operands in their order.
#pragma once

#include <string>
#include <vector>

// The largest map picture render makes unless the user raises the limit: 16384 x 16384.
constexpr long long kDefaultMaxPixels = 268435456;

struct CommandArguments {
    std::vector<std::string> words;  // the command's name and every word after it, as given
    bool help = false;
    long long maxPixels = kDefaultMaxPixels;
    std::vector<std::string> operands;
};

// False, with one line saying why in `problem`, for an unknown option or a bad value.
bool ParseCommandArguments(const std::vector<std::string>& words, bool takesMaxPixels, CommandArguments& parsed,
                           std::string& problem);
