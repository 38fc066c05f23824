/*
 * Shows message boxes without blocking: opening one returns a host whose Answer() stays 0 until
 * the user chooses. The box's finished signal turns the clicked button into the platform's
 * identifier, stores it and posts an empty message. Each box is also entered in a shared list when
 * it opens, and its host's destructor takes it out again.
 */
#include "qt/MessageBoxes.h"

#include "qt/NarrowText.h"
#include "qt/QtHost.h"
#include "window/MessageBoxHost.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace platform {

namespace {

std::vector<OpenBox>& Boxes() {
    static std::vector<OpenBox> boxes;
    return boxes;
}

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int answer;
};

// The buttons of a box type, the first one the default.
std::vector<ButtonChoice> ButtonsOf(UINT type) {
    // Types without a case of their own get a single OK. The order of the buttons carries meaning:
    // the first is the default, the last the answer to Escape.
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_YESNOCANCEL:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    default: return {{QMessageBox::Ok, IDOK}};
    }
}

QMessageBox::Icon IconOf(UINT type) {
    switch (type & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

class QtMessageBox : public MessageBoxHost {
public:
    QtMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
        QtHost* host = QtHostOf(owner);
        // The parent is the owner's top-level window, even when the owner is a child inside it;
        // without a Qt host the box has no parent.
        QWidget* parent = host && host->OuterWidget() ? host->OuterWidget()->window() : nullptr;
        box_ = new QMessageBox(IconOf(type), DecodeNarrow(caption), DecodeNarrow(text), QMessageBox::NoButton, parent);
        std::vector<ButtonChoice> choices = ButtonsOf(type);
        std::vector<std::pair<QAbstractButton*, int>> buttons;
        for (const ButtonChoice& choice : choices) buttons.emplace_back(box_->addButton(choice.button), choice.answer);
        box_->setDefaultButton(choices.front().button);
        // Escape and the close box choose the last button (Cancel, No, or the only OK).
        box_->setEscapeButton(buttons.back().first);
        // The lambda keeps its own copy of the buttons, since the local list is gone when the
        // signal comes. The last button's answer stands unless another was clicked: a Yes/No box
        // closed without a click gives IDNO.
        QObject::connect(box_, &QDialog::finished, box_, [this, buttons] {
            int answer = buttons.back().second;
            for (const auto& [button, value] : buttons)
                if (box_->clickedButton() == button) answer = value;
            Choose(answer);
        });
        // show() returns at once, so the constructor ends with the answer still open.
        box_->setWindowModality(Qt::NonModal);
        box_->show();
        Boxes().push_back({box_, owner, text, caption});
    }

    ~QtMessageBox() override {
        std::erase_if(Boxes(), [this](const OpenBox& open) { return open.box == box_; });
        // Deletion waits for the event loop, so a box still handling its own signal is not
        // destroyed under it.
        if (box_) box_->deleteLater();
    }

    int Answer() const override { return answer_; }

private:
    void Choose(int answer) {
        // Only the first answer counts; 0 can mean "none yet" because the button identifiers are
        // nonzero.
        if (answer_) return;
        answer_ = answer;
        if (box_) box_->hide();
        // WM_NULL asks for nothing; it gives a loop waiting on this thread's queue a reason to
        // wake and look at Answer().
        PostMessageA(nullptr, WM_NULL, 0, 0);
    }

    QPointer<QMessageBox> box_;
    int answer_ = 0;
};

}  // namespace

const std::vector<OpenBox>& OpenMessageBoxList() { return Boxes(); }

std::unique_ptr<MessageBoxHost> OpenMessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    return std::make_unique<QtMessageBox>(owner, text, caption, type);
}

}  // namespace platform
