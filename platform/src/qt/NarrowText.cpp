#include "qt/NarrowText.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

namespace {
// Qt reaches code page 949 through ICU; without it only ASCII (as Latin-1) survives.
constexpr const char* kCodePage = "CP949";
}  // namespace

QString DecodeNarrow(const char* text, qsizetype length) {
    if (!text) return QString();
    const QByteArrayView bytes = length < 0 ? QByteArrayView(text, qstrlen(text)) : QByteArrayView(text, length);
    QStringDecoder decoder(kCodePage);
    if (!decoder.isValid()) return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

QByteArray EncodeNarrow(const QString& text) {
    QStringEncoder encoder(kCodePage);
    if (!encoder.isValid()) return text.toLatin1();
    return encoder.encode(text);
}

}  // namespace platform
