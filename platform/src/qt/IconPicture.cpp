/*
 * Paints icon images, kept as rows of palette digits, into ARGB pictures, and picks one of a
 * group's images by width. A group becomes a QIcon by painting each of its images in turn.
 */
#include "qt/IconPicture.h"

#include <QPixmap>

#include <cstdlib>

namespace platform {

namespace {

// Hexadecimal digits with capital letters only: '7' gives 7, 'C' gives 12. Other characters give
// -1, which leaves the pixel transparent.
int PaletteIndex(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

QRgb Opaque(COLORREF colour) { return qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

}  // namespace

QImage IconPicture(const IconImage& image) {
    QImage picture(image.width, image.height, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < image.height; ++y) {
        const char* row = image.rows[y];
        // A row may end before the full width; its remaining pixels keep the transparent fill.
        for (int x = 0; x < image.width && row[x]; ++x) {
            const int index = PaletteIndex(row[x]);
            if (index >= 0) picture.setPixel(x, y, Opaque(image.palette[index]));
        }
    }
    return picture;
}

const IconImage* PickIconImage(const IconGroup& group, int size) {
    const IconImage* best = nullptr;
    for (int i = 0; i < group.imageCount; ++i) {
        const IconImage& image = group.images[i];
        // The strict comparisons let the earlier image win a tie: for size 24, widths 16 and 32
        // both differ by 8. An empty group yields null.
        const bool better = !best || (size == 0 ? image.width > best->width
                                                : std::abs(image.width - size) < std::abs(best->width - size));
        if (better) best = &image;
    }
    return best;
}

QIcon IconOf(const IconGroup& group) {
    QIcon icon;
    for (int i = 0; i < group.imageCount; ++i) icon.addPixmap(QPixmap::fromImage(IconPicture(group.images[i])));
    return icon;
}

}  // namespace platform
