#include "qt/CaptionStyle.h"

#include <QStyleOptionComplex>

#include <algorithm>

namespace platform {

namespace {

// Captions narrower than this draw their icon and buttons at kNarrowScale of their size.
constexpr int kNarrowCaption = 200;
constexpr double kNarrowScale = 0.5;
constexpr int kLabelGap = 1;

// The rectangle shrunk about an anchor edge x: its distance to the anchor and its size scale,
// and it stays centred on the caption's height.
QRect Shrunk(const QRect& rect, int anchorX, const QRect& bar) {
    const int x = anchorX + static_cast<int>((rect.x() - anchorX) * kNarrowScale);
    const int size = static_cast<int>(rect.width() * kNarrowScale);
    return QRect(x, bar.center().y() - size / 2, size, size);
}

}  // namespace

CaptionStyle* CaptionStyle::Shared() {
    static CaptionStyle* const style = new CaptionStyle;
    return style;
}

QRect CaptionStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                   const QWidget* widget) const {
    const QRect full = QProxyStyle::subControlRect(control, option, part, widget);
    if (control != CC_TitleBar || !option || option->rect.width() >= kNarrowCaption || !full.isValid()) return full;
    const QRect bar = option->rect;
    if (part == SC_TitleBarSysMenu) return Shrunk(full, bar.left(), bar);
    if (part != SC_TitleBarLabel) return Shrunk(full, bar.right() + 1, bar);
    // The label takes the room between the shrunk icon and the shrunk buttons.
    QRect label = full;
    const QRect menu = subControlRect(control, option, SC_TitleBarSysMenu, widget);
    if (menu.isValid()) label.setLeft(menu.right() + 1 + kLabelGap);
    int right = bar.right() - kLabelGap;
    for (SubControl button : {SC_TitleBarMinButton, SC_TitleBarMaxButton, SC_TitleBarNormalButton,
                              SC_TitleBarCloseButton, SC_TitleBarShadeButton, SC_TitleBarUnshadeButton,
                              SC_TitleBarContextHelpButton}) {
        const QRect rect = subControlRect(control, option, button, widget);
        if (rect.isValid()) right = std::min(right, rect.left() - 1 - kLabelGap);
    }
    label.setRight(right);
    return label;
}

}  // namespace platform
