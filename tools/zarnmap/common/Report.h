// Exit statuses and the one line a failing command prints.
#pragma once

#include <string>
#include <string_view>

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// Prints "zarnmap: <line>" to standard error and returns kExitFailed.
int Fail(const std::string& line);

// The text with every control character (line breaks among them) made a blank, for a line
// that quotes what a file holds.
std::string OneLine(std::string text);

// A name or value that a file holds, as a line quotes it: one line, cut after its first 80
// characters with "..." when longer, so that a huge value cannot make a huge line.
std::string Excerpt(std::string_view text);

// The system's text for the error number, for lines about files.
std::string SystemError(int error);

// "<path>: <reason>", or the reason alone when the path is empty.
std::string FileProblem(const std::string& path, const std::string& reason);
