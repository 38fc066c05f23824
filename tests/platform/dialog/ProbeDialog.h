// A dialog template for the dialog manager's tests and a dialog procedure that records what
// it is told.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace probe {

inline const HINSTANCE kInstance = reinterpret_cast<HINSTANCE>(static_cast<ULONG_PTR>(0x7000));
constexpr int kTemplate = 901;
constexpr int kMissingTemplate = 902;

constexpr int kNumberEdit = 100;
constexpr int kDigitsEdit = 101;
constexpr int kLabel = 102;
constexpr int kApply = 103;
constexpr int kTextBox = 104;

// Registers the probe template (once) under kInstance.
void RegisterTemplate();

struct Command {
    int id;
    int code;
    HWND control;
};

// What a run saw. The procedure ends the dialog with the button's identifier when IDOK,
// IDCANCEL or (with endOnApply) kApply is clicked.
struct Probe {
    bool endOnApply = false;
    std::vector<UINT> messages;
    std::vector<Command> commands;
    LPARAM initParam = 0;
    bool controlsAtInit = false;
    std::string numberTextAtInit;
    bool ownerEnabledWhileOpen = true;
    HWND owner = nullptr;
};

// The procedure; pass the Probe's address as the initialisation value.
INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

INT_PTR Run(Probe& probe, HWND owner = nullptr);

}  // namespace probe
