#include "qt/BackingStorePixels.h"

#include "core/StreamingCopy.h"

#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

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

// The part of `area` of the client that shows its pixels.
QRegion UncoveredParts(const ClientPlace& place, const RECT& area) {
    const QRect client = QRect(QPoint(0, 0), place.pixels->size()) & place.client->rect();
    QRegion parts = place.client->visibleRegion() & (ToQRect(area) & client);
    // Qt leaves out only the children that paint every pixel of theirs; controls (push buttons)
    // that do not are drawn over the client's pixels too, and keep their place.
    for (const QWidget* child : place.client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible()) parts -= child->geometry();
    return parts;
}

// Rows of a band: about 128 KiB of 32-bit pixels, which the caches of the processors hold.
int BandRows(const RECT& area) { return std::max(1, (128 << 10) / std::max(1, 4 * int(area.right - area.left))); }

// The store's own image when it holds the client's pixels one to one, in their byte order (a
// raster store at scale 1), and the area is large enough for streaming copies to pay (over
// 256 KiB); null otherwise, and Qt's painter puts the pixels there.
QImage* StreamedImage(QPaintDevice& device, const RECT& area) {
    const long long bytes = 4LL * (area.right - area.left) * (area.bottom - area.top);
    if (device.devType() != QInternal::Image || bytes <= (256 << 10)) return nullptr;
    auto* image = static_cast<QImage*>(&device);
    const QImage::Format format = image->format();
    const bool sameBytes = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                           format == QImage::Format_ARGB32_Premultiplied;
    return sameBytes && image->devicePixelRatio() == 1.0 ? image : nullptr;
}

void StreamRegion(const QImage& pixels, QImage& store, const QRegion& region, const QPoint& offset) {
    for (const QRect& part : region) {
        const QRect target = part.translated(offset) & store.rect();
        for (int y = target.top(); y <= target.bottom(); ++y)
            StreamBytes(pixels.constScanLine(y - offset.y()) + 4 * (target.left() - offset.x()),
                        store.scanLine(y) + 4 * target.left(), 4 * static_cast<std::size_t>(target.width()));
    }
}

// Writes the area a band at a time and puts each band's uncovered part into the store's device
// (at `offset`) right after it.
void DrawBands(const ClientPlace& place, const RECT& area, const QRegion& parts, const BandDrawer& draw,
               QPaintDevice& device, const QPoint& offset) {
    QImage* streamed = StreamedImage(device, area);
    std::optional<QPainter> painter;
    if (!streamed) {
        painter.emplace(&device);
        painter->translate(offset);
    }
    const int rows = BandRows(area);
    for (LONG top = area.top; top < area.bottom; top += rows) {
        const RECT band = {area.left, top, area.right, std::min<LONG>(top + rows, area.bottom)};
        draw(band);
        if (streamed)
            StreamRegion(*place.pixels, *streamed, parts & ToQRect(band), offset);
        else
            PaintClientPixels(*place.pixels, *painter, parts & ToQRect(band));
    }
    if (streamed) StreamingDone();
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

void DrawClientBacking(const ClientPlace& place, const RECT& area, const BandDrawer& draw) {
    StoreView view;
    const QRegion parts = place.pixels && FindStore(place, &view) ? UncoveredParts(place, area) : QRegion();
    if (parts.isEmpty()) return draw(area);
    view.store->beginPaint(parts.translated(view.offset));
    if (QPaintDevice* device = view.store->paintDevice())
        DrawBands(place, area, parts, draw, *device, view.offset);
    else
        draw(area);
    view.store->endPaint();
    Flush(view, parts);
}

void ShowClientBacking(const ClientPlace& place, const RECT* area) {
    const RECT whole = {0, 0, place.width, place.height};
    DrawClientBacking(place, area ? *area : whole, [](const RECT&) {});
}

void PaintClientPixels(const QImage& pixels, QPainter& painter, const QRegion& region) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect held(QPoint(0, 0), pixels.size());
    for (const QRect& part : region & held) painter.drawImage(part.topLeft(), pixels, part);
    for (const QRect& part : region - held) painter.fillRect(part, Qt::black);
}

}  // namespace platform
