#include "qt/BackingStorePixels.h"

#include <QBackingStore>
#include <QImage>
#include <QRegion>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

// The backing store of a shown client, its image and where the client sits in it.
struct StoreView {
    QWidget* top = nullptr;
    QBackingStore* store = nullptr;
    QImage* image = nullptr;
    QPoint offset;
    int bitsPerPixel = 0;
};

int BitsPerPixelOf(QImage::Format format) {
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: return 32;
    case QImage::Format_RGB16: return 16;
    default: return 0;
    }
}

QImage* StoreImage(const StoreView& view) {
    QPaintDevice* device = view.store ? view.store->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
}

// Qt sizes the store to its window when it paints the window: a window resized since is
// painted at once, and a store not sized yet (a window shown but not painted) is sized here;
// its first paint still paints all of it.
void FitStore(const StoreView& view) {
    const QPaintDevice* device = view.store ? view.store->paintDevice() : nullptr;
    if (!view.store || (device && device->devType() != QInternal::Image)) return;
    const QImage* image = StoreImage(view);
    if (image && image->size() == view.top->size()) return;
    if (!image || image->isNull())
        view.store->resize(view.top->size());
    else
        view.top->repaint();
}

bool FindStore(const ClientPlace& place, StoreView* view) {
    if (!place.client || !place.client->isVisible()) return false;
    view->top = place.client->window();
    view->store = view->top->backingStore();
    FitStore(*view);
    view->image = StoreImage(*view);
    if (!view->image) return false;
    view->bitsPerPixel = BitsPerPixelOf(view->image->format());
    if (view->image->isNull() || view->image->devicePixelRatio() != 1.0 || !view->bitsPerPixel) return false;
    view->offset = place.client->mapTo(view->top, QPoint(0, 0));
    return true;
}

// The part of the client area the store holds, in client coordinates.
QRect HeldRect(const ClientPlace& place, const StoreView& view) {
    const QRect client = QRect(0, 0, place.width, place.height) & place.client->rect();
    return client & QRect(-view.offset, view.image->size());
}

// Written through constBits: bits() would detach a shared image from the window system's memory.
PixelBuffer BufferAt(const StoreView& view, const QPoint& clientPoint, const QSize& size) {
    const QPoint at = clientPoint + view.offset;
    PixelBuffer buffer;
    buffer.bits = const_cast<std::uint8_t*>(view.image->constBits()) +
                  static_cast<std::ptrdiff_t>(at.y()) * view.image->bytesPerLine() + at.x() * view.bitsPerPixel / 8;
    buffer.width = size.width();
    buffer.height = size.height();
    buffer.stride = static_cast<int>(view.image->bytesPerLine());
    buffer.bitsPerPixel = view.bitsPerPixel;
    return buffer;
}

QRect ToQRect(const RECT& rect) { return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top); }

void Flush(const StoreView& view, const QRegion& clientRegion) {
    if (QWindow* window = view.top->windowHandle()) view.store->flush(clientRegion.translated(view.offset), window);
}

}  // namespace

bool ClientBacking(const ClientPlace& place, PixelBuffer* out) {
    StoreView view;
    if (!FindStore(place, &view) || view.offset.x() < 0 || view.offset.y() < 0) return false;
    const QRect held = HeldRect(place, view);
    if (held.isEmpty()) return false;
    *out = BufferAt(view, QPoint(0, 0), held.size());
    out->covered = held.width() < place.width || held.height() < place.height ||
                   place.client->visibleRegion() != QRegion(held);
    return true;
}

void DrawClientBacking(const ClientPlace& place, const RECT& area, const PartDrawer& draw) {
    StoreView view;
    if (!FindStore(place, &view)) return;
    const QRegion parts = place.client->visibleRegion() & (ToQRect(area) & HeldRect(place, view));
    if (parts.isEmpty()) return;
    view.store->beginPaint(parts.translated(view.offset));
    for (const QRect& part : parts) {
        const RECT where = {part.left(), part.top(), part.right() + 1, part.bottom() + 1};
        draw(BufferAt(view, part.topLeft(), part.size()), where);
    }
    view.store->endPaint();
    Flush(view, parts);
}

void ShowClientBacking(const ClientPlace& place, const RECT* area) {
    StoreView view;
    if (!FindStore(place, &view)) return;
    const QRect held = HeldRect(place, view);
    Flush(view, place.client->visibleRegion() & (area ? ToQRect(*area) & held : held));
}

}  // namespace platform
