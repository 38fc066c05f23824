// What follows a command's name: --help (or -h), the render options where the command takes
// them (--max-pixels N, --format bmp|png, --level L, --background RRGGBB; each also as
// --option=VALUE), "--" ending
// the options, and the operands in their order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The largest map picture render makes unless the user raises the limit: 16384 x 16384.
// The picture of the largest map the editor makes, 1024 x 1024 cells of 32 x 32 pixels.
constexpr long long kDefaultMaxPixels = 1073741824;

enum class ImageFormat { Bmp, Png };

struct CommandArguments {
    std::vector<std::string> words;  // the command's name and every word after it, as given
    bool help = false;
    long long maxPixels = kDefaultMaxPixels;
    std::optional<ImageFormat> format;
    std::optional<int> level;  // PNG compression level, 0 to 9
    std::optional<std::uint32_t> background;  // 0x00RRGGBB
    std::vector<std::string> operands;
};

// False, with one line saying why in `problem`, for an unknown option or a bad value.
bool ParseCommandArguments(const std::vector<std::string>& words, bool takesRenderOptions, CommandArguments& parsed,
                           std::string& problem);
