// The Qt dialog behind GetOpenFileNameA and GetSaveFileNameA.
#pragma once

#include "dialog/FileDialogRun.h"

#include <QFileDialog>

class QLineEdit;

namespace platform {

class FileDialogHost : public QFileDialog {
    Q_OBJECT

public:
    FileDialogHost(QWidget* parent, const FileDialogRun& run);
    ~FileDialogHost() override;

    // The file dialog that is open now, or null; the scripted user acts on it.
    static FileDialogHost* Current();

    const std::string& Chosen() const { return chosen_; }
    int ChosenFilter() const;
    QLineEdit* NameEdit() const;
    // The text of the warning shown over the dialog, empty when there is none.
    QString Warning() const;

    void accept() override;

private:
    void Warn(const QString& text);
    bool ConfirmOverwrite(const std::string& path);

    const FileDialogRun& run_;
    std::string chosen_;
};

}  // namespace platform
