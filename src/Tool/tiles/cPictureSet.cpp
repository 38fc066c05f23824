/*
 * Fills the list from bitmap files and by cropping; AutoCropPicture combines both, loading a sheet
 * into the last slot and cutting the cells before it from there.
 */
#include "Tool/tiles/cPictureSet.h"

#include <climits>

bool cPictureSet::LoadPicture(int index, const char* path) {
    if (index < 0 || index >= GetCount()) return false;
    return Get(index)->LoadBMP(path);
}

bool cPictureSet::CropPicture(int target, int source, int left, int top, int right, int bottom) {
    // Get gives null only for an empty list; other outside indexes fall back to picture 0.
    if (GetCount() == 0) return false;
    return Get(target)->CreateSubPicture(*Get(source), left, top, right, bottom);
}

namespace {

// A cell edge that would leave the range of a picture rectangle.
bool OutOfRange(long long edge) {
    return edge < INT_MIN || edge > INT_MAX;
}

}  // namespace

bool cPictureSet::AutoCropPicture(const char* path, int count, int cellWidth, int cellHeight) {
    if (count < 0 || count >= kMaxCount) return false;
    if (!Create(count + 1)) return false;
    if (!LoadPicture(count, path)) return false;
    long long sheetWidth = Get(count)->GetWidth();
    long long x = 0;
    long long y = 0;
    for (int i = 0; i < count; ++i) {
        if (OutOfRange(x + cellWidth) || OutOfRange(y + cellHeight)) return false;
        CropPicture(i, count, static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + cellWidth),
                    static_cast<int>(y + cellHeight));
        x += cellWidth;
        // With 32-pixel cells on a 100-pixel sheet, x takes 0, 32 and 64; at 96 the next edge,
        // 128, passes 100 and a new row starts.
        if (x + cellWidth > sheetWidth) {
            x = 0;
            y += cellHeight;
        }
    }
    return true;
}
