#include "qt/StatusText.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

StatusText::StatusText(const QString& text) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    text_.setTextFormat(Qt::PlainText);
    text_.setText(text);
    width_ = LaidOutWidth();
}

void StatusText::SetText(const QString& text) {
    if (text == text_.text()) return;
    text_.setText(text);
    const int width = LaidOutWidth();
    update(QRect(0, 0, std::max(width, width_), height()));
    width_ = width;
}

int StatusText::LaidOutWidth() {
    text_.prepare(QTransform(), font());
    return static_cast<int>(std::ceil(text_.size().width())) + 1;
}

// Another font lays the text out anew; Qt repaints the whole line for it.
void StatusText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) width_ = LaidOutWidth();
    QWidget::changeEvent(event);
}

QSize StatusText::sizeHint() const { return QSize(0, fontMetrics().height()); }

// The line centred in the widget's height, as a label would place it.
void StatusText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const int top = (height() - fontMetrics().height()) / 2;
    painter.drawStaticText(0, top, text_);
}

}  // namespace platform
