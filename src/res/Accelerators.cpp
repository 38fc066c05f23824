/*
 * Pairs keys with command identifiers in one table and builds the main window's accelerator table
 * from it.
 */
#include "res/Accelerators.h"

#include "res/MenuIds.h"

#include <iterator>

namespace {

// FVIRTKEY makes the key a virtual-key code, so 'Z' is the Z key whatever Caps Lock says; without
// it the entry would match a character.
constexpr BYTE kKey = FVIRTKEY;
constexpr BYTE kCtrl = FVIRTKEY | FCONTROL;
constexpr BYTE kCtrlShift = FVIRTKEY | FCONTROL | FSHIFT;

// Modifiers must match exactly, so Ctrl+Z and Ctrl+Shift+Z are separate rows, and one command may
// have several rows, as redo has.
ACCEL kShortcuts[] = {
    {kCtrl, 'Z', ID_EDIT_UNDO},
    {kCtrl, 'Y', ID_EDIT_REDO},
    {kCtrlShift, 'Z', ID_EDIT_REDO},
    {kCtrl, 'O', ID_KEY_MAP_LOAD},
    {kCtrl, 'S', ID_KEY_MAP_SAVE},
    {kCtrlShift, 'S', ID_KEY_MAP_SAVE_AS},
    {kCtrl, 'T', ID_KEY_TILE_LOAD},
    {kCtrl, 'Q', ID_KEY_EXIT},

    // The Edit menu's cell commands, and Escape, which selects nothing.
    {kCtrl, 'X', ID_EDIT_CUT},
    {kCtrl, 'C', ID_EDIT_COPY},
    {kCtrl, 'V', ID_EDIT_PASTE},
    {kKey, VK_DELETE, ID_EDIT_DELETE},
    {kCtrl, 'A', ID_EDIT_SELECT_ALL},
    {kKey, VK_ESCAPE, ID_KEY_SELECT_NONE},

    // The View menu; + is Shift with = on many keyboards.
    {kCtrl, VK_OEM_PLUS, ID_VIEW_ZOOM_IN},
    {kCtrlShift, VK_OEM_PLUS, ID_VIEW_ZOOM_IN},
    {kCtrl, VK_OEM_MINUS, ID_VIEW_ZOOM_OUT},
    {kCtrl, '0', ID_VIEW_ACTUAL_SIZE},
    {kCtrl, '9', ID_VIEW_FIT_MAP},
    {kCtrl, 'G', ID_VIEW_SHOW_GRID},
};

}  // namespace

HACCEL CreateMainAccelerators() { return CreateAcceleratorTableA(kShortcuts, static_cast<int>(std::size(kShortcuts))); }
