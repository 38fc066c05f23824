#include "qt/MenuBar.h"

#include "qt/NarrowText.h"
#include "window/HostEvents.h"
#include "window/Menu.h"

#include <QMenu>
#include <QMenuBar>

namespace platform {

namespace {

// A pop-up tells its window that it opens (WM_INITMENUPOPUP, with its place in the menu bar),
// then shows its items' states as they are.
void ShowStatesOnOpen(QMenu* popup, HMENU handle, HWND window, int position) {
    QObject::connect(popup, &QMenu::aboutToShow, popup, [popup, handle, window, position] {
        SendMessageA(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(handle), MAKELPARAM(position, 0));
        for (QAction* action : popup->actions()) {
            if (action->menu() || action->isSeparator()) continue;
            const MenuItem* item = FindMenuCommand(handle, action->data().toUInt());
            action->setEnabled(item && !item->grayed);
            action->setCheckable(item && item->checked);
            action->setChecked(item && item->checked);
        }
    });
}

// The item's identifier travels in the action's data; choosing it posts the command as the
// platform does for menus (high word 0). A text after a tab is the item's shortcut, which the
// menu shows right-aligned.
void AddItems(QWidget* target, const Menu& menu, HWND window) {
    int position = -1;
    for (const MenuItem& item : menu.items) {
        ++position;
        if (item.separator) {
            auto* separator = new QAction(target);
            separator->setSeparator(true);
            target->addAction(separator);
            continue;
        }
        QString text = DecodeNarrow(item.text.c_str());
        if (const Menu* popup = item.popup ? FindMenuObject(item.popup) : nullptr) {
            auto* submenu = new QMenu(text, target);
            AddItems(submenu, *popup, window);
            ShowStatesOnOpen(submenu, item.popup, window, position);
            target->addAction(submenu->menuAction());
            continue;
        }
        auto* action = new QAction(text, target);
        action->setData(item.id);
        action->setEnabled(!item.grayed);
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        UINT id = item.id;
        QObject::connect(action, &QAction::triggered, action,
                         [window, id] { PostInput(window, WM_COMMAND, MAKEWPARAM(id, 0), 0); });
        target->addAction(action);
    }
}

}  // namespace

void BuildMenuBar(QMenuBar* bar, HMENU handle, HWND window) {
    bar->clear();
    if (const Menu* menu = FindMenuObject(handle)) AddItems(bar, *menu, window);
}

}  // namespace platform
