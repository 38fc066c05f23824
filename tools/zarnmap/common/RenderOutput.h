// Where render writes its picture and in which format: OUT.bmp gives a 24-bit BMP file,
// OUT.png a PNG file (the extension in any case), and "-" standard output in the format that
// --format names. --format may also confirm a file's extension; --level applies to PNG only.
#pragma once

#include <string>

#include "CommandArguments.h"

// The PNG compression level when --level is not given: fast, for maps rendered in builds.
constexpr int kDefaultPngLevel = 1;

// Sets `arguments.format` from the output operand (the last), or says in `problem` why the
// output and the options do not go together.
bool ResolveRenderOutput(CommandArguments& arguments, std::string& problem);

// True when the output operand names standard output.
bool WritesToStandardOutput(const CommandArguments& arguments);
