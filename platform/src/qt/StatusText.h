// The status bar's one line of text. A new text is laid out once and repaints only the part of
// the line that the old and the new text cover: the line's size hint does not follow its text
// (the bar is as tall as a line, and as wide as its window), so the pointer's moves, which
// change the text at every cell, never lay out the main window again, and the frames they
// send stay small. A text wider than the bar is cut at its right edge.
#pragma once

#include <QStaticText>
#include <QString>
#include <QWidget>

namespace platform {

class StatusText : public QWidget {
public:
    explicit StatusText(const QString& text = QString());

    void SetText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int LaidOutWidth();

    QStaticText text_;
    int width_ = 0;  // of the text shown, in pixels
};

}  // namespace platform
