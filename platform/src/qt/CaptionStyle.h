// The style of captioned sub-windows: as the application's, except that a narrow caption
// draws its system-menu icon and buttons smaller, so that its title still shows and the
// sub-window's smallest size stays below its created one (Qt grows a sub-window that is
// smaller than its caption's buttons need as soon as the user moves it).
#pragma once

#include <QProxyStyle>

namespace platform {

class CaptionStyle : public QProxyStyle {
public:
    // The one style of every captioned sub-window; it lives to the end of the process.
    static CaptionStyle* Shared();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
};

}  // namespace platform
