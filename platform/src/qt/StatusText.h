// The status bar's one line of text. A new text repaints the line and nothing else: the line's
// size hint does not follow its text (the bar is as tall as a line, and as wide as its
// window), so the pointer's moves, which change the text at every cell, never lay out the
// main window again. A text wider than the bar is cut at its right edge.
#pragma once

#include <QString>
#include <QWidget>

namespace platform {

class StatusText : public QWidget {
public:
    explicit StatusText(const QString& text = QString());

    void SetText(const QString& text);
    QString Text() const { return text_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

}  // namespace platform
