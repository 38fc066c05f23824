#include "dialog/DialogHosts.h"
#include "qt/ControlHost.h"
#include "qt/IconPicture.h"
#include "qt/NarrowText.h"

#include <QLabel>
#include <QPixmap>

#include <algorithm>

namespace platform {

namespace {

// Left-aligned text that wraps at the control's width, or an icon.
class StaticHost : public ControlHost {
public:
    StaticHost(Window& window, QLabel* label) : ControlHost(window, label), label_(label) {
        label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label_->setTextFormat(Qt::PlainText);
        UpdateTitle();
    }

    // A label one line high keeps its text on that line: the substitute font is wider than
    // the one the templates were drawn for, and a wrapped second line would be cut off.
    void UpdateGeometry() override {
        ControlHost::UpdateGeometry();
        const bool oneLine = label_->height() < 2 * label_->fontMetrics().height();
        label_->setWordWrap(!oneLine);
        if (oneLine && !isIcon_) label_->resize(std::max(label_->width(), label_->sizeHint().width()), label_->height());
    }

    void UpdateTitle() override {
        const Window* window = Record();
        if (!window || isIcon_) return;
        label_->setText(DecodeNarrow(window->text.c_str()));
        UpdateGeometry();
    }

    void ShowIcon(const IconGroup& icon) {
        isIcon_ = true;
        if (const IconImage* image = PickIconImage(icon, 32)) label_->setPixmap(QPixmap::fromImage(IconPicture(*image)));
    }

private:
    QLabel* label_;
    bool isIcon_ = false;
};

}  // namespace

std::unique_ptr<WindowHost> CreateStaticHost(Window& window) {
    QWidget* parent = ParentWidget(window);
    if (!parent) return CreateStandardHost(window);
    return std::make_unique<StaticHost>(window, new QLabel(parent));
}

bool ShowIconInStatic(HWND control, const IconGroup& icon) {
    const Window* window = FindWindow(control);
    auto* host = window ? dynamic_cast<StaticHost*>(window->host.get()) : nullptr;
    if (!host) return false;
    host->ShowIcon(icon);
    return true;
}

}  // namespace platform
