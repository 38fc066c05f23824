// The clipboard over the desktop's: what a program sets while it has the clipboard open goes
// to the desktop when it closes the clipboard, and what it reads comes from the desktop, so
// another program (another editor among them) reads and writes the same data. Registered
// formats travel under their names, CF_TEXT as plain text.
#include "clipboard/ClipboardHost.h"

#include <windows.h>
#include <strings.h>

#include <cstring>
#include <map>

namespace platform {

namespace {

constexpr UINT kFirstRegistered = 0xC000;
constexpr UINT kLastRegistered = 0xFFFF;
constexpr char kPlainText[] = "text/plain";

struct ClipboardState {
    bool open = false;
    bool emptied = false;                 // EmptyClipboard was called in this opening
    std::map<UINT, HGLOBAL> set;          // data set in this opening, owned
    std::vector<HGLOBAL> handedOut;       // blocks GetClipboardData gave, freed on closing
    std::vector<std::string> registered;  // format kFirstRegistered + i is named registered[i]
};

ClipboardState& State() {
    static ClipboardState state;
    return state;
}

// The MIME type a format travels as; empty for a format the layer does not know.
std::string MimeTypeOf(UINT format) {
    const ClipboardState& state = State();
    if (format == CF_TEXT) return kPlainText;
    if (format >= kFirstRegistered && format - kFirstRegistered < state.registered.size())
        return state.registered[format - kFirstRegistered];
    return {};
}

bool Refuse(DWORD error) {
    SetLastError(error);
    return false;
}

std::string BlockBytes(HGLOBAL memory) {
    const char* bytes = static_cast<const char*>(GlobalLock(memory));
    std::string copy(bytes, bytes + GlobalSize(memory));
    GlobalUnlock(memory);
    return copy;
}

HGLOBAL BlockOf(const std::string& bytes) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!memory) return nullptr;
    std::memcpy(GlobalLock(memory), bytes.data(), bytes.size());
    GlobalUnlock(memory);
    return memory;
}

// CF_TEXT as the desktop has it: up to the terminator, "\r\n" as "\n"; and back.
std::string DesktopText(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

std::string ProgramText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\0') break;
        if (c == '\n' && (out.empty() || out.back() != '\r')) out += '\r';
        out += c;
    }
    return out + '\0';
}

void FreeSetData(ClipboardState& state) {
    for (const auto& [format, memory] : state.set) GlobalFree(memory);
    state.set.clear();
}

void Publish(const ClipboardState& state) {
    std::vector<ClipboardItem> items;
    for (const auto& [format, memory] : state.set) {
        const std::string bytes = BlockBytes(memory);
        items.push_back({MimeTypeOf(format), format == CF_TEXT ? DesktopText(bytes) : bytes});
    }
    PublishClipboard(items);
}

}  // namespace

}  // namespace platform

using namespace platform;

BOOL WINAPI OpenClipboard(HWND) {
    ClipboardState& state = State();
    if (state.open) return Refuse(ERROR_ACCESS_DENIED);
    state.open = true;
    state.emptied = false;
    return TRUE;
}

BOOL WINAPI CloseClipboard() {
    ClipboardState& state = State();
    if (!state.open) return Refuse(ERROR_CLIPBOARD_NOT_OPEN);
    if (state.emptied) Publish(state);
    FreeSetData(state);
    for (HGLOBAL memory : state.handedOut) GlobalFree(memory);
    state.handedOut.clear();
    state.open = false;
    state.emptied = false;
    return TRUE;
}

BOOL WINAPI EmptyClipboard() {
    ClipboardState& state = State();
    if (!state.open) return Refuse(ERROR_CLIPBOARD_NOT_OPEN);
    FreeSetData(state);
    state.emptied = true;
    return TRUE;
}

HANDLE WINAPI SetClipboardData(UINT format, HANDLE data) {
    ClipboardState& state = State();
    if (!state.open || !state.emptied) {
        Refuse(ERROR_CLIPBOARD_NOT_OPEN);
        return nullptr;
    }
    if (!data || MimeTypeOf(format).empty()) {
        Refuse(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!GlobalLock(data)) return nullptr;
    GlobalUnlock(data);
    auto [place, added] = state.set.emplace(format, data);
    if (!added) {
        GlobalFree(place->second);
        place->second = data;
    }
    return data;
}

HANDLE WINAPI GetClipboardData(UINT format) {
    ClipboardState& state = State();
    if (!state.open) {
        Refuse(ERROR_CLIPBOARD_NOT_OPEN);
        return nullptr;
    }
    if (auto found = state.set.find(format); found != state.set.end()) return found->second;
    const std::string type = MimeTypeOf(format);
    std::string bytes;
    if (state.emptied || type.empty() || !ReadClipboard(type, bytes)) return nullptr;
    HGLOBAL memory = BlockOf(format == CF_TEXT ? ProgramText(bytes) : bytes);
    if (memory) state.handedOut.push_back(memory);
    return memory;
}

BOOL WINAPI IsClipboardFormatAvailable(UINT format) {
    const ClipboardState& state = State();
    if (state.open && state.emptied) return state.set.count(format) > 0;
    const std::string type = MimeTypeOf(format);
    return !type.empty() && ClipboardOffers(type);
}

UINT WINAPI RegisterClipboardFormatA(LPCSTR name) {
    ClipboardState& state = State();
    if (!name || !*name) {
        Refuse(ERROR_INVALID_PARAMETER);
        return 0;
    }
    for (std::size_t i = 0; i < state.registered.size(); ++i)
        if (strcasecmp(state.registered[i].c_str(), name) == 0) return kFirstRegistered + static_cast<UINT>(i);
    if (state.registered.size() > kLastRegistered - kFirstRegistered) {
        Refuse(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    state.registered.push_back(name);
    return kFirstRegistered + static_cast<UINT>(state.registered.size() - 1);
}
