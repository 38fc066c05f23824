// The places of the main window and of the three views, kept between runs in
// $XDG_CONFIG_HOME/zarn-map-editor/layout ($HOME/.config when XDG_CONFIG_HOME is not set): one
// line a window, its name, how it is shown (SW_SHOWNORMAL, SW_SHOWMAXIMIZED, SW_SHOWMINIMIZED)
// and its normal rectangle.
#pragma once

#include <windows.h>

#include <string>

struct sViewLayout {
    WINDOWPLACEMENT main;
    WINDOWPLACEMENT map;
    WINDOWPLACEMENT thumb;
    WINDOWPLACEMENT tile;
};

// The layout file's path; empty when neither variable names a folder.
std::string ViewLayoutPath();

// Reads the file; false when it is missing, unreadable or not a layout whose every place lies
// on a screen of this size.
bool ReadViewLayout(const std::string& path, int screenWidth, int screenHeight, sViewLayout& layout);

// Writes the file through the safe save, making its folder first.
bool WriteViewLayout(const std::string& path, const sViewLayout& layout, std::string& reason);
