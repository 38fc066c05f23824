/*
 * Plays the user for tests: it finds the Qt widgets behind an HWND, sends them input and reads
 * back what they show. Mouse input is turned by TargetIn into a point of a top-level Qt window and
 * sent there, so Qt itself picks the widget under the point. Menu choices first search the menu
 * tree for the item and then click their way down to it. The input functions return false when
 * there is nothing shown to act on; for a click or a key, true says that it was sent, not that the
 * program reacted.
 */
#include <testing/window.h>

#include "core/WindowBacking.h"
#include "ddraw/PixelImage.h"
#include "qt/CursorShapes.h"
#include "qt/MessageBoxes.h"
#include "qt/NarrowText.h"
#include "qt/QtHost.h"
#include "qt/KeyCodes.h"
#include "qt/StandardScrollBar.h"

#include <QAbstractButton>
#include <QDropEvent>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace testing_window {

namespace {

using platform::QtHostOf;

// A point in a widget, as the top-level Qt window that input goes through sees it.
struct Target {
    QWindow* window;
    QPoint position;
};

// There is no target when the widget is missing or hidden, or its top-level widget has no native
// window yet. The point itself is not checked against the widget's bounds, which lets DragThumb
// aim past the end of a bar.
std::optional<Target> TargetIn(QWidget* widget, QPoint position) {
    if (!widget || !widget->isVisible()) return std::nullopt;
    QWidget* top = widget->window();
    if (!top->windowHandle()) return std::nullopt;
    return Target{top->windowHandle(), widget->mapTo(top, position)};
}

// The point is in client coordinates, so a frame, caption or menu bar around the client area is
// accounted for by the mapping in TargetIn.
std::optional<Target> ClientTarget(HWND window, int x, int y) {
    platform::QtHost* host = QtHostOf(window);
    return TargetIn(host ? host->ClientWidget() : nullptr, QPoint(x, y));
}

Qt::MouseButton ToQt(Button button) {
    switch (button) {
    case Button::Right: return Qt::RightButton;
    case Button::Middle: return Qt::MiddleButton;
    default: return Qt::LeftButton;
    }
}

// Just the Shift and Control bits are read: MK_SHIFT | MK_LBUTTON gives the Shift modifier alone.
Qt::KeyboardModifiers ToModifiers(DWORD keys) {
    Qt::KeyboardModifiers modifiers;
    if (keys & MK_SHIFT) modifiers |= Qt::ShiftModifier;
    if (keys & MK_CONTROL) modifiers |= Qt::ControlModifier;
    return modifiers;
}

bool Mouse(QTest::MouseAction action, HWND window, int x, int y, Button button, DWORD keys) {
    std::optional<Target> target = ClientTarget(window, x, y);
    if (!target) return false;
    // A move presses nothing, so it goes out without a button although MoveMouse has to name one.
    QTest::mouseEvent(action, target->window, action == QTest::MouseMove ? Qt::NoButton : ToQt(button),
                      ToModifiers(keys), target->position);
    return true;
}

// A menu pop-up is a top-level widget of its own, so a click in it goes to the pop-up's window and
// not to that of the menu bar.
bool ClickAt(QWidget* widget, QPoint position) {
    std::optional<Target> target = TargetIn(widget, position);
    if (!target) return false;
    QTest::mouseClick(target->window, Qt::LeftButton, {}, target->position);
    return true;
}

// A key goes to the window with the keyboard focus: the window is given it first.
bool Key(QTest::KeyAction action, HWND window, int virtualKey, DWORD keys) {
    // A key has no position; the corner serves to find the top-level window and to check that the
    // client area is shown.
    std::optional<Target> target = ClientTarget(window, 0, 0);
    int key = platform::QtKeyFromVirtualKey(virtualKey);
    if (!target || !key) return false;
    SetFocus(window);
    // The event carries the key code and modifiers but an empty text.
    QTest::sendKeyEvent(action, target->window, static_cast<Qt::Key>(key), QString(), ToModifiers(keys));
    return true;
}

// Null unless the window's outer widget is a main window whose menu widget is a menu bar, so the
// menu functions fail on other windows.
QMenuBar* MenuBarOf(HWND window) {
    platform::QtHost* host = QtHostOf(window);
    auto* main = host ? qobject_cast<QMainWindow*>(host->OuterWidget()) : nullptr;
    return main ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr;
}

// The way to an item from a pop-up of the menu bar: each pop-up on the way and the action
// clicked in it, the pop-up's own item last.
using MenuWay = std::vector<std::pair<QMenu*, QAction*>>;

// The way to the first item of `popup` and its pop-ups, in menu order, that `matches` accepts.
template <class Matches>
bool FindWay(QMenu* popup, const QAction& title, Matches matches, MenuWay& way) {
    // Searches depth first. For an item two levels down, `way` ends as (outer pop-up, sub-menu's
    // item), (sub-menu, item). A step that leads nowhere is taken off again, so a failed search
    // leaves `way` as it was.
    for (QAction* item : popup->actions()) {
        way.emplace_back(popup, item);
        // An item that opens a sub-menu is searched through and never offered to `matches` itself.
        if (item->menu() ? FindWay(item->menu(), title, matches, way) : matches(title, *item)) return true;
        way.pop_back();
    }
    return false;
}

// The bar's title and the way to the first item that `matches` accepts; no title if none.
template <class Matches>
std::pair<QAction*, MenuWay> FindItem(QMenuBar* bar, Matches matches) {
    // Titles without a pop-up are passed over. A returned title comes with at least one step,
    // which lets callers use way.back() unchecked.
    for (QAction* title : bar->actions()) {
        MenuWay way;
        if (title->menu() && FindWay(title->menu(), *title, matches, way)) return {title, way};
    }
    return {};
}

bool IsCommand(const QAction& item, UINT commandId) {
    // An item without data would convert to 0 and pass for command 0, so the data must be valid
    // first.
    return !item.menu() && item.data().isValid() && item.data().toUInt() == commandId;
}

// A pop-up opens at once on a click, a sub-menu after the short delay of a hover.
bool WaitUntilShown(QMenu* popup) {
    // Waits at most 100 times 10 ms, about a second. qWait keeps handling events, without which
    // the pop-up could not open.
    for (int i = 0; i < 100 && !popup->isVisible(); ++i) QTest::qWait(10);
    return popup->isVisible();
}

// Clicks the first item of the menu bar that `matches` accepts: its pop-up's title, the items
// that open the sub-menus on the way, then it.
template <class Matches>
bool ChooseFirst(HWND window, Matches matches) {
    QMenuBar* bar = MenuBarOf(window);
    if (!bar) return false;
    auto [title, way] = FindItem(bar, matches);
    if (!title || !ClickAt(bar, bar->actionGeometry(title).center())) return false;
    for (auto [popup, item] : way) {
        // The item's place is asked for after the pop-up is shown, when its layout is settled; the
        // click on a sub-menu's item is what opens the next pop-up on the way.
        if (!WaitUntilShown(popup) || !ClickAt(popup, popup->actionGeometry(item).center())) return false;
    }
    return true;
}

platform::StandardScrollBar* BarOf(HWND window, int bar) {
    platform::QtHost* host = QtHostOf(window);
    auto* scrollBar = host ? dynamic_cast<platform::StandardScrollBar*>(host->StandardBar(bar)) : nullptr;
    // A hidden bar counts as none, since a user could not click it.
    return scrollBar && scrollBar->isVisible() ? scrollBar : nullptr;
}

// How far, in pixels along the bar, the thumb must travel to reach `position`.
int ThumbTravel(const platform::StandardScrollBar& bar, int position) {
    bool horizontal = bar.orientation() == Qt::Horizontal;
    QRect groove = bar.PartRect(QStyle::SC_ScrollBarGroove);
    QRect thumb = bar.PartRect(QStyle::SC_ScrollBarSlider);
    // The thumb's leading edge can move by the groove's length less its own: a groove of 100 and a
    // thumb of 20 leave a span of 80.
    int span = horizontal ? groove.width() - thumb.width() : groove.height() - thumb.height();
    int now = horizontal ? thumb.left() - groove.left() : thumb.top() - groove.top();
    int clamped = std::clamp(position, bar.minimum(), bar.maximum());
    // With that span, a range of 0 to 200 and the thumb at the start, position 50 lies at pixel
    // 20, so the travel is 20.
    int travel = QStyle::sliderPositionFromValue(bar.minimum(), bar.maximum(), clamped, span) - now;
    // A position outside the range drags the pointer well past the end: 250 in the same range
    // gives 80 + 81 = 161 pixels. The extra is longer than the span, so it leads beyond the end
    // from wherever the thumb starts.
    if (position > bar.maximum()) travel += span + 1;
    if (position < bar.minimum()) travel -= span + 1;
    return travel;
}

// An id other than these three is looked for as the OK button.
QMessageBox::StandardButton StandardButtonOf(int button) {
    switch (button) {
    case IDCANCEL: return QMessageBox::Cancel;
    case IDYES: return QMessageBox::Yes;
    case IDNO: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

}  // namespace

bool ShowsCursor(HWND window, LPCSTR cursor) {
    platform::QtHost* host = platform::QtHostOf(window);
    QWidget* client = host ? host->ClientWidget() : nullptr;
    // The cursor argument is a number in a pointer's clothes, as IDC_ARROW is. Shapes are
    // compared, so two cursors shown with the same Qt shape count as equal.
    return client && client->cursor().shape() == platform::CursorShape(reinterpret_cast<ULONG_PTR>(cursor));
}

bool MoveMouse(HWND window, int x, int y, DWORD keys) {
    return Mouse(QTest::MouseMove, window, x, y, Button::Left, keys);
}

// Leaves the button down; MoveMouse and ReleaseMouse can follow at other points to make a drag.
bool PressMouse(HWND window, int x, int y, Button button, DWORD keys) {
    return Mouse(QTest::MousePress, window, x, y, button, keys);
}

bool ReleaseMouse(HWND window, int x, int y, Button button, DWORD keys) {
    return Mouse(QTest::MouseRelease, window, x, y, button, keys);
}

bool Click(HWND window, int x, int y, Button button, DWORD keys) {
    return Mouse(QTest::MouseClick, window, x, y, button, keys);
}

bool DoubleClick(HWND window, int x, int y, Button button, DWORD keys) {
    return Mouse(QTest::MouseDClick, window, x, y, button, keys);
}

// `delta` is in the units of WM_MOUSEWHEEL, 120 for a notch. A horizontal 120, a turn to the
// right, becomes an angle of -120 along x.
bool TurnWheel(HWND window, int x, int y, int delta, WheelAxis axis, DWORD keys) {
    std::optional<Target> target = ClientTarget(window, x, y);
    if (!target) return false;
    // Qt takes a turn to the left as positive.
    const QPoint angle = axis == WheelAxis::Horizontal ? QPoint(-delta, 0) : QPoint(0, delta);
    const QPointF local(target->position);
    QWheelEvent event(local, target->window->mapToGlobal(local), QPoint(), angle, Qt::NoButton, ToModifiers(keys),
                      Qt::NoScrollPhase, false);
    // As from the window system (sendEvent would clear the mark): only such turns go on to
    // the parent of a widget that leaves them.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::instance()->notify(target->window, &event);
    return true;
}

bool DropFiles(HWND window, int x, int y, const std::vector<std::string>& paths) {
    std::optional<Target> target = ClientTarget(window, x, y);
    if (!target) return false;
    // The drag events keep a pointer to this data, so it must live until the last of them has been
    // handled; sendEvent returns after that.
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& path : paths) urls.push_back(QUrl::fromLocalFile(QFile::decodeName(path.c_str())));
    data.setUrls(urls);
    QDragEnterEvent enter(target->position, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target->window, &enter);
    // A target that refuses the entering drag gets no move and no drop, as in a real drag.
    if (!enter.isAccepted()) return false;
    QDragMoveEvent move(target->position, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target->window, &move);
    QDropEvent drop(QPointF(target->position), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target->window, &drop);
    return drop.isAccepted();
}

bool PressKey(HWND window, int virtualKey, DWORD keys) { return Key(QTest::Press, window, virtualKey, keys); }

bool ReleaseKey(HWND window, int virtualKey, DWORD keys) { return Key(QTest::Release, window, virtualKey, keys); }

bool TypeKey(HWND window, int virtualKey, DWORD keys) {
    // The release is sent only when the press found its window.
    return PressKey(window, virtualKey, keys) && ReleaseKey(window, virtualKey, keys);
}

bool MenuItemShownEnabled(HWND window, UINT commandId) {
    QMenuBar* bar = MenuBarOf(window);
    if (!bar) return false;
    auto [title, way] = FindItem(bar, [commandId](const QAction&, const QAction& item) { return IsCommand(item, commandId); });
    if (!title) return false;
    auto [popup, item] = way.back();
    // Opening the pop-up emits aboutToShow, where a menu may be brought up to date, so the state
    // is read after the events have run and before it is hidden again.
    popup->popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    const bool enabled = item->isEnabled();
    popup->hide();
    return enabled;
}

std::vector<std::string> MenuItemTexts(HWND window, UINT commandId) {
    QMenuBar* bar = MenuBarOf(window);
    if (!bar) return {};
    auto [title, way] = FindItem(bar, [commandId](const QAction&, const QAction& item) { return IsCommand(item, commandId); });
    if (!title) return {};
    // The last step holds the pop-up the command sits in, which may be a sub-menu; its items are
    // listed, not those of the whole menu.
    QMenu* popup = way.back().first;
    popup->popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    std::vector<std::string> texts;
    // Separators are listed too, with whatever text they hold, so positions match those in the
    // pop-up.
    for (const QAction* item : popup->actions()) texts.push_back(platform::EncodeNarrow(item->text()).toStdString());
    popup->hide();
    return texts;
}

bool ChooseMenu(HWND window, UINT commandId) {
    return ChooseFirst(window, [commandId](const QAction&, const QAction& item) { return IsCommand(item, commandId); });
}

// Both texts must match exactly, with any '&' marks. `popupText` names the title in the bar, and
// the item may lie at any depth below it.
bool ChooseMenu(HWND window, const std::string& popupText, const std::string& itemText) {
    QString popup = platform::DecodeNarrow(popupText.c_str());
    QString text = platform::DecodeNarrow(itemText.c_str());
    return ChooseFirst(window, [&](const QAction& title, const QAction& item) {
        return title.text() == popup && item.text() == text;
    });
}

bool ClickScrollBar(HWND window, int bar, ScrollPart part) {
    platform::StandardScrollBar* scrollBar = BarOf(window, bar);
    if (!scrollBar) return false;
    // Indexed by the value of `part`, so the order here must stay that of ScrollPart.
    static constexpr QStyle::SubControl kParts[] = {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine,
                                                    QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage};
    QRect area = scrollBar->PartRect(kParts[static_cast<int>(part)]);
    // With the thumb against one end there is no page area on that side, so nothing is clicked and
    // the answer is false.
    return !area.isEmpty() && ClickAt(scrollBar, area.center());
}

bool DragThumb(HWND window, int bar, int position) {
    platform::StandardScrollBar* scrollBar = BarOf(window, bar);
    if (!scrollBar) return false;
    QPoint start = scrollBar->PartRect(QStyle::SC_ScrollBarSlider).center();
    int travel = ThumbTravel(*scrollBar, position);
    QPoint end = start + (scrollBar->orientation() == Qt::Horizontal ? QPoint(travel, 0) : QPoint(0, travel));
    std::optional<Target> from = TargetIn(scrollBar, start);
    std::optional<Target> to = TargetIn(scrollBar, end);
    // Both ends are known before the press, so a failure cannot leave the button held down.
    if (!from || !to) return false;
    QTest::mousePress(from->window, Qt::LeftButton, {}, from->position);
    QTest::mouseMove(to->window, to->position);
    QTest::mouseRelease(to->window, Qt::LeftButton, {}, to->position);
    return true;
}

bool CloseWithCloseBox(HWND window) {
    platform::QtHost* host = QtHostOf(window);
    QWidget* outer = host ? host->OuterWidget() : nullptr;
    if (!outer || !outer->isVisible()) return false;
    // What the close box of the frame or caption does: ask the widget to close.
    outer->close();
    return true;
}

std::vector<MessageBoxInfo> OpenMessageBoxes() {
    std::vector<MessageBoxInfo> boxes;
    for (const platform::OpenBox& open : platform::OpenMessageBoxList())
        boxes.push_back({open.owner, open.text, open.caption});
    return boxes;
}

// Answers the last box in the list. False when none is open or when that box lacks the wanted
// button.
bool AnswerMessageBox(int button) {
    const std::vector<platform::OpenBox>& boxes = platform::OpenMessageBoxList();
    if (boxes.empty()) return false;
    QAbstractButton* choice = boxes.back().box->button(StandardButtonOf(button));
    return choice && ClickAt(choice, choice->rect().center());
}

// Gives the client area's upper left corner in Qt's global coordinates.
bool ShownClientOrigin(HWND window, POINT* corner) {
    platform::QtHost* host = QtHostOf(window);
    QWidget* client = host ? host->ClientWidget() : nullptr;
    if (!client || !corner) return false;
    QPoint origin = client->mapToGlobal(QPoint(0, 0));
    *corner = {origin.x(), origin.y()};
    return true;
}

// 0 also stands for a window without client pixels and for a point outside them, so it is no proof
// of a colour.
std::uint32_t ClientPixel(HWND window, int x, int y) {
    platform::PixelImage image;
    if (!platform::GetWindowBacking(window, &image)) return 0;
    if (!image.Contains(x, y)) return 0;
    return platform::DecodeColour(image, platform::ReadRaw(image, x, y));
}

}  // namespace testing_window
