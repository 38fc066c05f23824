// Writes the program's icon (resource 102) as PNG files for the desktop's icon theme:
//   icons FOLDER NAME
// makes FOLDER/SIZExSIZE/apps/NAME.png for 16, 32, 48 and 256 pixels. The sizes the resource
// holds are written as they are; the larger ones are redrawn from its 32 x 32 image.
#include <resources/IconImage.h>
#include <resources/Registry.h>

#include <QDir>
#include <QImage>

#include <cstdio>

#include "IconRedraw.h"
#include "qt/IconPicture.h"
#include "res/Icon.h"
#include "res/ResourceIds.h"

namespace {

const platform::IconImage* ImageOfSize(const platform::IconGroup& group, int size) {
    for (int i = 0; i < group.imageCount; ++i)
        if (group.images[i].width == size) return &group.images[i];
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: icons FOLDER NAME\n", stderr);
        return 2;
    }
    const HINSTANCE instance = platform::ModuleInstance();
    RegisterIcon(instance);
    const platform::IconGroup* icon = platform::FindIconGroup(instance, MAKEINTRESOURCEA(IDI_ZARN));
    const platform::IconImage* large = icon ? ImageOfSize(*icon, 32) : nullptr;
    if (!large) {
        std::fputs("icons: the icon resource has no 32 x 32 image\n", stderr);
        return 1;
    }
    for (int size : {16, 32, 48, 256}) {
        const platform::IconImage* own = ImageOfSize(*icon, size);
        const QImage picture = own ? platform::IconPicture(*own) : RedrawIcon(*large, size);
        const QString folder = QString("%1/%2x%2/apps").arg(argv[1]).arg(size);
        if (!QDir().mkpath(folder) || !picture.save(folder + "/" + argv[2] + ".png", "PNG")) {
            std::fprintf(stderr, "icons: cannot write the %d x %d icon into %s\n", size, size, argv[1]);
            return 1;
        }
    }
    return 0;
}
