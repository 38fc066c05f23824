/*
 * Settles the picture format of a render before work starts, from OUT's extension or, for "-",
 * from --format, and refuses options that contradict it.
 */
#include "RenderOutput.h"

#include <strings.h>

namespace {

const char* FormatName(ImageFormat format) { return format == ImageFormat::Png ? "png" : "bmp"; }

bool FormatOfExtension(const std::string& path, ImageFormat& format) {
    const std::size_t dot = path.rfind('.');
    // A slash after the last dot means the dot belongs to a folder: "maps.v2/out" has no
    // extension.
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return false;
    const char* extension = path.c_str() + dot;
    if (strcasecmp(extension, ".bmp") == 0) format = ImageFormat::Bmp;
    else if (strcasecmp(extension, ".png") == 0) format = ImageFormat::Png;
    else return false;
    return true;
}

bool ResolveFormat(CommandArguments& arguments, std::string& problem) {
    // back() needs at least one operand, which ParseRequest ensures by checking the count first.
    const std::string& out = arguments.operands.back();
    if (WritesToStandardOutput(arguments)) {
        if (arguments.format) return true;
        problem = "writing to standard output ('-') wants --format bmp or --format png";
        return false;
    }
    ImageFormat format;
    if (!FormatOfExtension(out, format)) {
        problem = "the picture is written as .bmp or .png (or to '-' with --format), not as '" + out + "'";
        return false;
    }
    // "--format png" with "a.bmp" is refused rather than letting one of the two win.
    if (arguments.format && *arguments.format != format) {
        problem = std::string("--format ") + FormatName(*arguments.format) + " does not match '" + out + "'";
        return false;
    }
    arguments.format = format;
    return true;
}

}  // namespace

bool ResolveRenderOutput(CommandArguments& arguments, std::string& problem) {
    if (!ResolveFormat(arguments, problem)) return false;
    // This has to follow ResolveFormat, which has set the format by now; before it, "--level 9
    // a.png" would find no format and be refused.
    if (arguments.level && arguments.format != ImageFormat::Png) {
        problem = "--level sets PNG compression and does not apply to a BMP picture";
        return false;
    }
    return true;
}

bool WritesToStandardOutput(const CommandArguments& arguments) { return arguments.operands.back() == "-"; }
