/*
 * Does the integer arithmetic of points and rectangles: moving, clipping, ordering edges and
 * summing them edge by edge. The compound operators change their own object, and the rectangle's
 * binary ones copy the left operand and call them. Sums are not checked for overflow.
 */
#include "Tool/geometry/cRect.h"

void Swap(int& a, int& b) {
    int t = a;
    a = b;
    b = t;
}

cPoint cPoint::operator+=(const cPoint& other) {
    x += other.x;
    y += other.y;
    return *this;
}

cPoint cPoint::operator-=(const cPoint& other) {
    x -= other.x;
    y -= other.y;
    return *this;
}

cPoint operator+(const cPoint& a, const cPoint& b) { return cPoint(a.x + b.x, a.y + b.y); }
cPoint operator-(const cPoint& a, const cPoint& b) { return cPoint(a.x - b.x, a.y - b.y); }

cRect& cRect::Set(int newLeft, int newTop, int newRight, int newBottom) {
    left = newLeft;
    top = newTop;
    right = newRight;
    bottom = newBottom;
    return *this;
}

bool cRect::Clip(cRect& other) const {
    // Right and bottom are exclusive, so edges that merely touch do not overlap: 0 to 10 against
    // 10 to 20 is refused. The test comes before the first assignment, which keeps `other` whole
    // on failure.
    if (left >= other.right || top >= other.bottom || right <= other.left || bottom <= other.top)
        return false;
    if (other.left < left) other.left = left;
    if (other.top < top) other.top = top;
    if (other.right > right) other.right = right;
    if (other.bottom > bottom) other.bottom = bottom;
    return true;
}

// Makes width and height non-negative; a rectangle with equal edges stays empty.
void cRect::Normalize() {
    if (left > right) Swap(left, right);
    if (top > bottom) Swap(top, bottom);
}

cRect& cRect::operator+=(const cPoint& offset) {
    left += offset.x;
    right += offset.x;
    top += offset.y;
    bottom += offset.y;
    return *this;
}

cRect& cRect::operator-=(const cPoint& offset) {
    left -= offset.x;
    right -= offset.x;
    top -= offset.y;
    bottom -= offset.y;
    return *this;
}

cRect cRect::operator+(const cPoint& offset) const {
    cRect moved = *this;
    return moved += offset;
}

cRect cRect::operator-(const cPoint& offset) const {
    cRect moved = *this;
    return moved -= offset;
}

// Adds edge to edge, which is no union: (0, 0, 10, 10) plus (1, 1, -1, -1) gives the inset (1, 1,
// 9, 9).
cRect& cRect::operator+=(const cRect& other) {
    left += other.left;
    top += other.top;
    right += other.right;
    bottom += other.bottom;
    return *this;
}

cRect& cRect::operator-=(const cRect& other) {
    left -= other.left;
    top -= other.top;
    right -= other.right;
    bottom -= other.bottom;
    return *this;
}

cRect operator+(const cRect& a, const cRect& b) {
    cRect sum = a;
    return sum += b;
}

cRect operator-(const cRect& a, const cRect& b) {
    cRect difference = a;
    return difference -= b;
}
