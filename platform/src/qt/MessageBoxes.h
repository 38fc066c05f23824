// The message boxes on screen, newest last, for the scripted user to read and answer.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class QMessageBox;

namespace platform {

struct OpenBox {
    QMessageBox* box;
    HWND owner;
    std::string text;     // as the program gave them (code page 949)
    std::string caption;
};

const std::vector<OpenBox>& OpenMessageBoxList();

}  // namespace platform
