// Narrow window, dialog and message-box texts are code page 949 (ASCII passes through
// unchanged); these turn them into Qt strings for display and back.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Decodes `length` bytes of code-page-949 text, or up to the terminator when `length` is -1.
QString DecodeNarrow(const char* text, qsizetype length = -1);

// Encodes Qt text as code page 949; characters the code page lacks are substituted.
QByteArray EncodeNarrow(const QString& text);

}  // namespace platform
