// File names are the file system's bytes (UTF-8), while the editor's message boxes read their
// text in code page 949 (ASCII alike in both). A box line that names a file goes through here.
#pragma once

#include <string>

// The UTF-8 text in code page 949; a character the code page lacks becomes its nearest form
// or '?'. Text that is not UTF-8 comes back as it is.
std::string ToBoxText(const std::string& fileSystemText);
