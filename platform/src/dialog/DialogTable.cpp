/*
 * Keeps the dialog records in one map keyed by window handle; a pointer handed out stays valid
 * while other dialogs come and go, until its own is removed.
 */
#include "dialog/DialogTable.h"

#include <map>

namespace platform {

namespace {

std::map<HWND, Dialog>& Dialogs() {
    static std::map<HWND, Dialog> dialogs;
    return dialogs;
}

}  // namespace

Dialog* FindDialog(HWND handle) {
    auto found = Dialogs().find(handle);
    return found == Dialogs().end() ? nullptr : &found->second;
}

Dialog& AddDialog(HWND handle) {
    Dialog& dialog = Dialogs()[handle];
    dialog.handle = handle;
    return dialog;
}

void RemoveDialog(HWND handle) { Dialogs().erase(handle); }

}  // namespace platform
