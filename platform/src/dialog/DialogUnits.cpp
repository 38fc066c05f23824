#include "dialog/DialogUnits.h"

namespace platform {

namespace {

// The platform's MulDiv: a × b / c rounded half away from zero.
int MulDiv(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

RECT DialogUnitsToPixels(int x, int y, int width, int height, BaseUnits units) {
    return {MulDiv(x, units.x, 4), MulDiv(y, units.y, 8), MulDiv(x + width, units.x, 4),
            MulDiv(y + height, units.y, 8)};
}

}  // namespace platform
