// The desktop's clipboard (the Qt side): data travels as MIME types and their bytes. Plain
// text ("text/plain") is narrow text without a terminator, lines ending in "\n".
#pragma once

#include <string>
#include <vector>

namespace platform {

struct ClipboardItem {
    std::string mimeType;
    std::string bytes;
};

// Replaces what the desktop's clipboard holds by the items (none: it holds nothing).
void PublishClipboard(const std::vector<ClipboardItem>& items);
// Whether the desktop's clipboard holds data of the type, from this program or another.
bool ClipboardOffers(const std::string& mimeType);
// The data of the type; false when the clipboard holds none.
bool ReadClipboard(const std::string& mimeType, std::string& bytes);

}  // namespace platform
