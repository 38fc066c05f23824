// A picture list that fills itself from bitmap files, carves pictures out of other pictures
// and runs the picture script that drives both.
#pragma once

#include "Tool/tiles/cPictureArray.h"

class cPictureSet : public cPictureArray {
public:
    // Loads the bitmap file at `path` into picture `index`, which gets its own surface;
    // an index outside the list changes nothing.
    bool LoadPicture(int index, const char* path);
    // Makes Get(target) share the surface of Get(source), with the rectangle given in that
    // surface's coordinates.
    bool CropPicture(int target, int source, int left, int top, int right, int bottom);
    // Re-creates the list as `count` cells cut row by row from the sheet at `path`, which
    // stays as the last picture.
    bool AutoCropPicture(const char* path, int count, int cellWidth, int cellHeight);
    // Runs the picture script at `path`; false only when it cannot be opened.
    bool LoadScript(const char* path);
};
