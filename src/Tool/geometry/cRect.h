// Integer rectangle and point: every position and area in the editor, and the clipping rule
// all blits are built from.
#pragma once

#include <windows.h>

void Swap(int& a, int& b);

class cPoint {
public:
    cPoint() {}  // coordinates unset, assigned before use
    cPoint(int x, int y) : x(x), y(y) {}

    bool operator==(const cPoint& other) const { return x == other.x && y == other.y; }
    bool operator!=(const cPoint& other) const { return !(*this == other); }
    cPoint operator+=(const cPoint& other);
    cPoint operator-=(const cPoint& other);

    int x;
    int y;
};

cPoint operator+(const cPoint& a, const cPoint& b);
cPoint operator-(const cPoint& a, const cPoint& b);

// Right and bottom are exclusive; the layout is that of RECT, so a cRect is passed wherever
// a platform call takes one. It has no constructor: it is assigned before it is read.
class cRect {
public:
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    cRect& Set(int newLeft, int newTop, int newRight, int newBottom);
    // Clips `other` to this rectangle; false, with `other` unchanged, when they do not overlap.
    bool Clip(cRect& other) const;
    bool IsValid() const { return left < right && top < bottom; }
    bool operator==(const cRect& other) const {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
    bool operator!=(const cRect& other) const { return !(*this == other); }
    void Normalize();
    cPoint TopLeft() const { return cPoint(left, top); }

    cRect& operator+=(const cPoint& offset);
    cRect& operator-=(const cPoint& offset);
    cRect operator+(const cPoint& offset) const;
    cRect operator-(const cPoint& offset) const;
    cRect& operator+=(const cRect& other);
    cRect& operator-=(const cRect& other);

    RECT* AsRECT() { return reinterpret_cast<RECT*>(this); }
    const RECT* AsRECT() const { return reinterpret_cast<const RECT*>(this); }

    int left;
    int top;
    int right;
    int bottom;
};

cRect operator+(const cRect& a, const cRect& b);
cRect operator-(const cRect& a, const cRect& b);

static_assert(sizeof(cRect) == sizeof(RECT), "cRect has the layout of RECT");
