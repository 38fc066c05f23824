#include "IconRedraw.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace {

constexpr int kTiles = 4;
constexpr int kTilePixels = 6;
constexpr int kFirstTilePixel = 2;  // after the transparent margin and the frame

// Whole-pixel sizes of the picture's bands at one size.
struct Layout {
    int margin, frame, tile, line;

    int TileStart(int index) const { return margin + frame + index * (tile + line); }
};

Layout LayoutFor(int size) {
    if (size == 48) return {2, 2, 8, 2};
    const int scale = size / 32;
    return {scale, scale, kTilePixels * scale, scale};
}

int PaletteIndex(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

struct Artwork {
    const platform::IconImage& image;

    int At(int x, int y) const { return PaletteIndex(image.rows[y][x]); }
    QColor Colour(int index) const {
        const COLORREF colour = image.palette[index];
        return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    }
    int TilePixel(int index) const { return kFirstTilePixel + index * (kTilePixels + 1); }
};

// The colour that fills most of a tile of the artwork.
int GroundOf(const Artwork& art, int column, int row) {
    std::array<int, 16> counts{};
    for (int y = 0; y < kTilePixels; ++y)
        for (int x = 0; x < kTilePixels; ++x) ++counts[art.At(art.TilePixel(column) + x, art.TilePixel(row) + y)];
    int ground = 0;
    for (int i = 1; i < 16; ++i)
        if (counts[i] > counts[ground]) ground = i;
    return ground;
}

// One tile: its ground, then each run of marking pixels along a row or a column as a round-ended
// stroke, and each lone marking pixel as a dot.
void DrawTile(QPainter& painter, const Artwork& art, int column, int row, QRectF area) {
    const int ground = GroundOf(art, column, row);
    painter.fillRect(area, art.Colour(ground));
    const double unit = area.width() / kTilePixels;
    // Below two pixels a unit, smoothing would only blur the markings: they become crisp lines
    // of one pixel at the nearest whole positions.
    const bool smooth = unit >= 2;
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    auto marking = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < kTilePixels && y < kTilePixels &&
               art.At(art.TilePixel(column) + x, art.TilePixel(row) + y) != ground;
    };
    auto centre = [&](int x, int y) {
        const QPointF point((x + 0.5) * unit, (y + 0.5) * unit);
        return area.topLeft() + (smooth ? point : QPointF(std::floor(point.x()) + 0.5, std::floor(point.y()) + 0.5));
    };
    for (int y = 0; y < kTilePixels; ++y) {
        for (int x = 0; x < kTilePixels; ++x) {
            if (!marking(x, y)) continue;
            painter.setPen(QPen(art.Colour(art.At(art.TilePixel(column) + x, art.TilePixel(row) + y)),
                                smooth ? unit * 0.8 : 1, Qt::SolidLine, smooth ? Qt::RoundCap : Qt::SquareCap));
            const bool runRight = marking(x + 1, y), runDown = marking(x, y + 1);
            if (runRight) painter.drawLine(centre(x, y), centre(x + 1, y));
            if (runDown) painter.drawLine(centre(x, y), centre(x, y + 1));
            if (!runRight && !runDown && !marking(x - 1, y) && !marking(x, y - 1)) painter.drawPoint(centre(x, y));
        }
    }
}

// The selected tile has the selection colour on the grid lines at both its sides; the grid
// line's own colour is the one at the right of the first tile.
bool IsSelected(const Artwork& art, int column, int row) {
    const int grid = art.At(art.TilePixel(0) + kTilePixels, art.TilePixel(0));
    const int y = art.TilePixel(row);
    const int left = art.At(art.TilePixel(column) - 1, y);
    return left != grid && left == art.At(art.TilePixel(column) + kTilePixels, y);
}

}  // namespace

QImage RedrawIcon(const platform::IconImage& large, int size) {
    const Artwork art{large};
    const Layout layout = LayoutFor(size);
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const int inner = size - 2 * layout.margin;
    painter.fillRect(layout.margin, layout.margin, inner, inner, art.Colour(art.At(1, 1)));
    const int gridStart = layout.margin + layout.frame;
    const int gridSize = kTiles * (layout.tile + layout.line);
    painter.fillRect(gridStart, gridStart, gridSize, gridSize, art.Colour(art.At(art.TilePixel(1) - 1, kFirstTilePixel)));
    for (int row = 0; row < kTiles; ++row) {
        for (int column = 0; column < kTiles; ++column) {
            const QRectF area(layout.TileStart(column), layout.TileStart(row), layout.tile, layout.tile);
            if (IsSelected(art, column, row))
                painter.fillRect(area.adjusted(-layout.line, -layout.line, layout.line, layout.line),
                                 art.Colour(art.At(art.TilePixel(column) - 1, art.TilePixel(row))));
            painter.save();
            painter.setClipRect(area);
            DrawTile(painter, art, column, row, area);
            painter.restore();
        }
    }
    return picture;
}
