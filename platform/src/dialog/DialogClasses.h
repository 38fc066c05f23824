// The window classes of the dialog manager: the dialog class and the BUTTON, EDIT and STATIC
// controls, each with its Qt host.
#pragma once

namespace platform {

// The class dialog windows are made of.
inline constexpr const char* kDialogClass = "#32770";

// Registers the classes the first time it is called.
void RegisterDialogClasses();

}  // namespace platform
