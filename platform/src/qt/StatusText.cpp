#include "qt/StatusText.h"

#include <QPainter>
#include <QStyle>

namespace platform {

StatusText::StatusText(const QString& text) : text_(text) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void StatusText::SetText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    update();
}

QSize StatusText::sizeHint() const { return QSize(0, fontMetrics().height()); }

void StatusText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), text_,
                          QPalette::WindowText);
}

}  // namespace platform
