/*
 * Translates key codes between Qt and the platform by the same steps in both directions: letters
 * and digits pass through, F1 to F12 shift by a fixed offset, and the rest are searched in one
 * table. The directions are not exact inverses, because some virtual keys stand for two Qt keys; 0
 * means no match.
 */
#include "qt/KeyCodes.h"

#include <Qt>

namespace platform {

namespace {

struct KeyPair {
    int virtualKey;
    int qtKey;
};

// Both searches stop at the first match, so order matters for repeated codes: VK_OEM_PLUS turns
// into Key_Equal, not Key_Plus, while both Qt keys turn into VK_OEM_PLUS.
constexpr KeyPair kNamedKeys[] = {
    {VK_BACK, Qt::Key_Backspace}, {VK_TAB, Qt::Key_Tab},       {VK_RETURN, Qt::Key_Return},
    {VK_SHIFT, Qt::Key_Shift},    {VK_CONTROL, Qt::Key_Control}, {VK_MENU, Qt::Key_Alt},
    {VK_ESCAPE, Qt::Key_Escape},  {VK_SPACE, Qt::Key_Space},   {VK_PRIOR, Qt::Key_PageUp},
    {VK_NEXT, Qt::Key_PageDown},  {VK_END, Qt::Key_End},       {VK_HOME, Qt::Key_Home},
    {VK_LEFT, Qt::Key_Left},      {VK_UP, Qt::Key_Up},         {VK_RIGHT, Qt::Key_Right},
    {VK_DOWN, Qt::Key_Down},      {VK_INSERT, Qt::Key_Insert}, {VK_DELETE, Qt::Key_Delete},
    // The key of = and + (and the keypad's +), the key of - and _ (and the keypad's -).
    {VK_OEM_PLUS, Qt::Key_Equal}, {VK_OEM_PLUS, Qt::Key_Plus}, {VK_OEM_MINUS, Qt::Key_Minus},
    {VK_OEM_MINUS, Qt::Key_Underscore},
};

}  // namespace

int VirtualKeyFromQt(int qtKey) {
    // Letters and digits share their codes (the capital letter's).
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
    // Qt tells the keypad's Enter from Return; both become VK_RETURN, which goes back as
    // Key_Return.
    if (qtKey == Qt::Key_Enter) return VK_RETURN;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return VK_F1 + (qtKey - Qt::Key_F1);
    for (const KeyPair& pair : kNamedKeys)
        if (pair.qtKey == qtKey) return pair.virtualKey;
    return 0;
}

int QtKeyFromVirtualKey(int virtualKey) {
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9')) return virtualKey;
    if (virtualKey >= VK_F1 && virtualKey <= VK_F12) return Qt::Key_F1 + (virtualKey - VK_F1);
    for (const KeyPair& pair : kNamedKeys)
        if (pair.virtualKey == virtualKey) return pair.qtKey;
    return 0;
}

}  // namespace platform
