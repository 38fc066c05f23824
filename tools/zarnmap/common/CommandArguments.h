// What follows a command's name: --help (or -h), the options of the command (render's
// --max-pixels N, --format bmp|png and --level L, info's --cell X,Y; each also as
// --option=VALUE), "--" ending the options, and the operands in their order.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The largest map picture render makes unless the user raises the limit: 16384 x 16384.
// The picture of the largest map the editor makes, 1024 x 1024 cells of 32 x 32 pixels.
constexpr long long kDefaultMaxPixels = 1073741824;

enum class ImageFormat { Bmp, Png };

// The options a command takes beside --help.
enum class CommandOptions { None, Render, Cell };

// A cell as --cell names it: column X and row Y, counted from 0.
struct CellPosition {
    long long x = 0;
    long long y = 0;
};

struct CommandArguments {
    std::vector<std::string> words;  // the command's name and every word after it, as given
    bool help = false;
    long long maxPixels = kDefaultMaxPixels;
    std::optional<ImageFormat> format;
    std::optional<int> level;  // PNG compression level, 0 to 9
    std::optional<CellPosition> cell;
    std::vector<std::string> operands;
};

// False, with one line saying why in `problem`, for an unknown option or a bad value.
bool ParseCommandArguments(const std::vector<std::string>& words, CommandOptions options, CommandArguments& parsed,
                           std::string& problem);
