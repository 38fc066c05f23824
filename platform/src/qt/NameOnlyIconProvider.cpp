/*
 * Picks one of three stock icons and describes files by their extension alone; folders keep Qt's
 * own type text.
 */
#include "qt/NameOnlyIconProvider.h"

#include <QMimeDatabase>

namespace platform {

NameOnlyIconProvider& NameOnlyIconProvider::Shared() {
    static NameOnlyIconProvider* const provider = new NameOnlyIconProvider;
    return *provider;
}

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
    // Tested first, because a root is a directory too and would get the folder icon.
    if (info.isRoot()) return icon(Drive);
    return icon(info.isDir() ? Folder : File);
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
    if (info.isDir()) return QFileIconProvider::type(info);
    return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
}

}  // namespace platform
