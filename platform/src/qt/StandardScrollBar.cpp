#include "qt/StandardScrollBar.h"

#include "window/HostEvents.h"
#include "window/Window.h"

#include <QMouseEvent>
#include <QStyleOptionSlider>

#include <algorithm>

namespace platform {

namespace {

// The platform's code for Qt's slider action; -1 for none.
int ScrollCode(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    case QAbstractSlider::SliderMove: return SB_THUMBTRACK;
    default: return -1;
    }
}

}  // namespace

StandardScrollBar::StandardScrollBar(HWND window, int bar, QWidget* parent)
    : QScrollBar(bar == SB_HORZ ? Qt::Horizontal : Qt::Vertical, parent), window_(window), bar_(bar) {
    // The context menu's "Scroll here" would set the value itself.
    setContextMenuPolicy(Qt::NoContextMenu);
    setFocusPolicy(Qt::NoFocus);
    setSingleStep(1);
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) { OnAction(action); });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { OnThumbReleased(); });
}

void StandardScrollBar::Show(const ScrollBar& state) {
    int highest = state.max - std::max(static_cast<int>(state.page) - 1, 0);
    setRange(state.min, std::max(state.min, highest));
    setPageStep(std::max<int>(static_cast<int>(state.page), 1));
    setValue(state.pos);
}

QRect StandardScrollBar::PartRect(QStyle::SubControl part) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
}

bool StandardScrollBar::event(QEvent* event) {
    // Wheel turns belong to the window, not to its bar.
    if (event->type() == QEvent::Wheel) return false;
    bool endOfStep = event->type() == QEvent::MouseButtonRelease && !isSliderDown();
    bool handled = QScrollBar::event(event);
    if (endOfStep) HostScrolled(window_, bar_, SB_ENDSCROLL, 0);
    return handled;
}

void StandardScrollBar::OnAction(int action) {
    int code = ScrollCode(action);
    if (code < 0) return;
    // Qt has moved the slider to where the action goes; the platform's bar waits for the
    // program to set it, so it goes back, and the program hears where it would have gone.
    int track = sliderPosition();
    setSliderPosition(value());
    if (code == SB_THUMBTRACK) lastTrack_ = track;
    HostScrolled(window_, bar_, code, track);
}

void StandardScrollBar::OnThumbReleased() {
    HostScrolled(window_, bar_, SB_THUMBPOSITION, lastTrack_);
    HostScrolled(window_, bar_, SB_ENDSCROLL, 0);
}

}  // namespace platform
