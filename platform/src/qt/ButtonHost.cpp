/*
 * Chooses a Qt widget for a button window from its style bits and keeps the two in step. Text and
 * check state flow from the window's record to the widget, while clicks flow back through
 * ButtonClicked. Each host looks the record up again when it needs it and does nothing if it is
 * gone.
 */
#include "dialog/DialogEvents.h"
#include "dialog/DialogHosts.h"
#include "qt/ControlHost.h"
#include "qt/NarrowText.h"

#include <QGroupBox>
#include <QPushButton>

namespace platform {

namespace {

// A group box only frames and names the controls drawn over it.
class GroupBoxHost : public ControlHost {
public:
    GroupBoxHost(Window& window, QGroupBox* box) : ControlHost(window, box), box_(box) { UpdateTitle(); }

    void UpdateTitle() override {
        if (const Window* window = Record()) box_->setTitle(DecodeNarrow(window->text.c_str()));
    }

private:
    QGroupBox* box_;
};

class PushButtonHost : public ControlHost {
public:
    PushButtonHost(Window& window, QPushButton* button) : ControlHost(window, button), button_(button) {
        // Enter on a focused button clicks that button, as on the platform.
        button_->setAutoDefault(true);
        button_->setDefault((window.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        // The click handler keeps the handle rather than the Window reference, which could dangle
        // once the record is removed.
        HWND handle = window.handle;
        QObject::connect(button_, &QPushButton::clicked, button_, [handle] { ButtonClicked(handle); });
        UpdateTitle();
    }

    void UpdateTitle() override {
        if (const Window* window = Record()) button_->setText(DecodeNarrow(window->text.c_str()));
    }

private:
    QPushButton* button_;
};

// An automatic radio button drawn as a push button that stays down while checked. A click
// checks it and clears the automatic radio buttons beside it, then tells the parent.
class PushLikeRadioHost : public ControlHost {
public:
    PushLikeRadioHost(Window& window, QPushButton* button) : ControlHost(window, button), button_(button) {
        // Must come before UpdateCheck, since Qt ignores setChecked on a button that is not
        // checkable.
        button_->setCheckable(true);
        HWND handle = window.handle;
        // Qt emits clicked for clicks but not for setChecked, so UpdateCheck cannot start Choose
        // again.
        QObject::connect(button_, &QPushButton::clicked, button_, [handle] { Choose(handle); });
        UpdateTitle();
        UpdateCheck();
    }

    void UpdateTitle() override {
        if (const Window* window = Record()) button_->setText(DecodeNarrow(window->text.c_str()));
    }

    void UpdateCheck() override {
        if (const Window* window = Record()) button_->setChecked(window->check == BST_CHECKED);
    }

private:
    // All automatic radio buttons under the same parent form one set here, whether or not they are
    // push-like.
    static void Choose(HWND handle) {
        const Window* window = FindWindow(handle);
        if (!window) return;
        if (const Window* parent = FindWindow(window->parent)) {
            for (HWND sibling : parent->children) {
                const Window* other = FindWindow(sibling);
                if (other && (other->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
                    SendMessageA(sibling, BM_SETCHECK, sibling == handle ? BST_CHECKED : BST_UNCHECKED, 0);
            }
        }
        // Comes last, so the parent hears of the click after the BM_SETCHECK messages have been
        // handled.
        ButtonClicked(handle);
    }

    QPushButton* button_;
};

}  // namespace

// The button type is a number, not separate flags, so it is masked and compared whole: style
// 0x1009 gives type 9, an automatic radio button, plus BS_PUSHLIKE. Types not picked out here
// become ordinary push buttons.
std::unique_ptr<WindowHost> CreateButtonHost(Window& window) {
    QWidget* parent = ParentWidget(window);
    if (!parent) return CreateStandardHost(window);
    if ((window.style & BS_TYPEMASK) == BS_GROUPBOX)
        return std::make_unique<GroupBoxHost>(window, new QGroupBox(parent));
    if ((window.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON && (window.style & BS_PUSHLIKE))
        return std::make_unique<PushLikeRadioHost>(window, new QPushButton(parent));
    return std::make_unique<PushButtonHost>(window, new QPushButton(parent));
}

}  // namespace platform
