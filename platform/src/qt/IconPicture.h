// Turns the layer's icon resources into Qt pictures.
#pragma once

#include <resources/IconImage.h>

#include <QIcon>
#include <QImage>

namespace platform {

// The image with transparent pixels where the icon's mask is set.
QImage IconPicture(const IconImage& image);

// The group's image nearest in size to `size` (the largest one when `size` is 0).
const IconImage* PickIconImage(const IconGroup& group, int size);

// Every image of the group, for window icons.
QIcon IconOf(const IconGroup& group);

}  // namespace platform
