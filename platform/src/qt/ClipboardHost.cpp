// The clipboard on Qt's: under X the data of another program is asked for when it is read,
// and this program's is handed out by Qt's event processing, which the message loop runs.
#include "clipboard/ClipboardHost.h"

#include "qt/NarrowText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

namespace {

constexpr char kPlainText[] = "text/plain";

QString TypeName(const std::string& mimeType) { return QString::fromStdString(mimeType); }

}  // namespace

void PublishClipboard(const std::vector<ClipboardItem>& items) {
    auto* data = new QMimeData;
    for (const ClipboardItem& item : items) {
        if (item.mimeType == kPlainText)
            data->setText(DecodeNarrow(item.bytes.data(), static_cast<qsizetype>(item.bytes.size())));
        else
            data->setData(TypeName(item.mimeType), QByteArray(item.bytes.data(), static_cast<qsizetype>(item.bytes.size())));
    }
    QGuiApplication::clipboard()->setMimeData(data);
}

bool ClipboardOffers(const std::string& mimeType) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data) return false;
    return mimeType == kPlainText ? data->hasText() : data->hasFormat(TypeName(mimeType));
}

bool ReadClipboard(const std::string& mimeType, std::string& bytes) {
    if (!ClipboardOffers(mimeType)) return false;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QByteArray raw = mimeType == kPlainText ? EncodeNarrow(data->text()) : data->data(TypeName(mimeType));
    bytes.assign(raw.constData(), static_cast<std::size_t>(raw.size()));
    return true;
}

}  // namespace platform
