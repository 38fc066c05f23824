// Icons and type names for the file dialogs' lists, from a file's name and kind alone. Qt's own
// provider reads a file's first bytes to tell its type, and reading blocks on files such as
// /proc/kmsg, which would hang the dialog; a file is never opened just to be listed.
#pragma once

#include <QFileIconProvider>

namespace platform {

class NameOnlyIconProvider : public QFileIconProvider {
public:
    // The one provider of every file dialog. It holds nothing of a run and lives to the end of
    // the process, because a dialog's file model may still ask it while the dialog goes.
    static NameOnlyIconProvider& Shared();

    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

}  // namespace platform
