#include "qt/BackingStorePixels.h"

#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

// The backing store of a shown client and where the client sits in it (logical pixels).
struct StoreView {
    QWidget* top = nullptr;
    QBackingStore* store = nullptr;
    QPoint offset;
};

// Qt sizes the store to its window when it paints the window: a window resized since is
// painted at once, and a store not sized yet (a window shown but not painted) is sized here;
// its first paint still paints all of it.
bool FitStore(const StoreView& view) {
    if (view.store->size() == view.top->size()) return true;
    if (view.store->size().isEmpty())
        view.store->resize(view.top->size());
    else
        view.top->repaint();
    return view.store->size() == view.top->size();
}

bool FindStore(const ClientPlace& place, StoreView* view) {
    if (!place.client || !place.client->isVisible()) return false;
    view->top = place.client->window();
    view->store = view->top->backingStore();
    if (!view->store || !view->top->windowHandle() || !FitStore(*view)) return false;
    view->offset = place.client->mapTo(view->top, QPoint(0, 0));
    return true;
}

// The client's image at the client area's size, keeping what it holds.
void FitPixels(const ClientPlace& place) {
    const QSize size(place.width, place.height);
    if (place.pixels->size() == size && place.pixels->format() == QImage::Format_RGB32) return;
    QImage fitted(size, QImage::Format_RGB32);
    fitted.fill(Qt::black);
    QPainter painter(&fitted);
    painter.drawImage(0, 0, *place.pixels);
    painter.end();
    *place.pixels = fitted;
}

QRect ToQRect(const RECT& rect) { return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top); }

void Flush(const StoreView& view, const QRegion& clientRegion) {
    QWindow* window = view.top->windowHandle();
    if (window && window->isExposed()) view.store->flush(clientRegion.translated(view.offset), window);
}

}  // namespace

bool ClientBacking(const ClientPlace& place, PixelImage* out) {
    if (!place.client || !place.pixels || !place.client->isVisible() || place.width <= 0 || place.height <= 0)
        return false;
    FitPixels(place);
    out->bits = place.pixels->bits();
    out->width = place.width;
    out->height = place.height;
    out->pitch = static_cast<int>(place.pixels->bytesPerLine());
    out->layout = PixelLayout::Rgb32;
    out->palette = nullptr;
    out->fixedBits = 0xFF000000;
    return true;
}

void ShowClientBacking(const ClientPlace& place, const RECT* area) {
    StoreView view;
    if (!place.pixels || !FindStore(place, &view)) return;
    const QRect client = QRect(QPoint(0, 0), place.pixels->size()) & place.client->rect();
    QRegion parts = place.client->visibleRegion() & (area ? ToQRect(*area) & client : client);
    // Qt leaves out only the children that paint every pixel of theirs; controls (push buttons)
    // that do not are drawn over the client's pixels too, and keep their place.
    for (const QWidget* child : place.client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible()) parts -= child->geometry();
    if (parts.isEmpty()) return;
    view.store->beginPaint(parts.translated(view.offset));
    if (QPaintDevice* device = view.store->paintDevice()) {
        QPainter painter(device);
        painter.translate(view.offset);
        PaintClientPixels(*place.pixels, painter, parts);
    }
    view.store->endPaint();
    Flush(view, parts);
}

void PaintClientPixels(const QImage& pixels, QPainter& painter, const QRegion& region) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect held(QPoint(0, 0), pixels.size());
    for (const QRect& part : region & held) painter.drawImage(part.topLeft(), pixels, part);
    for (const QRect& part : region - held) painter.fillRect(part, Qt::black);
}

}  // namespace platform
