/*
 * Draws text in two steps, so that Qt need not know the target's pixel format. RenderMask lets Qt
 * draw into a temporary ARGB image, then PaintNarrowText turns each mask pixel into ink, paper or
 * nothing and writes it in the target's own encoding. Only the part of the cell inside the image
 * is visited.
 */
#include "qt/TextPainter.h"

#include "qt/NarrowText.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace platform {

namespace {

QFont SystemFont() {
    QFont font = QGuiApplication::font();
    font.setPixelSize(13);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The text drawn in white on transparent, as large as its cell.
QImage RenderMask(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    // Empty text has no advance; at least one pixel keeps the QImage from being null, which a
    // painter cannot open.
    const int width = std::max(1, metrics.horizontalAdvance(text));
    QImage mask(width, std::max(1, metrics.height()), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter painter(&mask);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // drawText takes the baseline, so the ascent puts the top of the cell at row 0.
    painter.drawText(0, metrics.ascent(), text);
    return mask;
}

}  // namespace

bool PaintNarrowText(const PixelImage& image, int x, int y, const char* text, int length, const TextStyle& style,
                     RECT* changed) {
    *changed = RECT{0, 0, 0, 0};
    if (!QGuiApplication::instance()) return false;
    const QImage mask = RenderMask(DecodeNarrow(text, length), SystemFont());
    const std::uint32_t ink = EncodeColour(image, style.colour);
    const std::uint32_t paper = EncodeColour(image, style.background);
    // With x = -3 and a mask 10 wide, columns 0 to 6 are written from mask columns 3 to 9.
    const int left = std::max(0, x), top = std::max(0, y);
    const int right = std::min(image.width, x + mask.width()), bottom = std::min(image.height, y + mask.height());
    for (int row = top; row < bottom; ++row) {
        const auto* coverage = reinterpret_cast<const QRgb*>(mask.constScanLine(row - y));
        for (int column = left; column < right; ++column) {
            if (qAlpha(coverage[column - x]) >= 128)
                WriteRaw(image, column, row, ink);
            else if (style.opaque)
                WriteRaw(image, column, row, paper);
        }
    }
    // Text wholly outside the image still counts as drawn, with `changed` left empty.
    if (left < right && top < bottom) *changed = RECT{left, top, right, bottom};
    return true;
}

}  // namespace platform
