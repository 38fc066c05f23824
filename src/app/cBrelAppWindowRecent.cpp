// Map > Recent and Tile > Recent: pop-ups before the menus' Save items, each listing its files
// newest first ("&1 /path/to/file"), then Clear List. Choosing a file opens it as opening it by
// name does; one that no longer exists gets the load's error box and leaves the list.
#include "app/cBrelAppWindow.h"

#include "app/BoxText.h"
#include "res/MenuIds.h"

#include <filesystem>

namespace {

struct sRecentMenu {
    UINT before;  // the item the pop-up goes before
    const char* title;
    UINT first;   // the command of the newest file
    UINT clear;
};

constexpr sRecentMenu kRecentMenus[cRecentFiles::KindCount] = {
    {ID_MAP_SAVE, "R&ecent", ID_MAP_RECENT_FIRST, ID_MAP_RECENT_CLEAR},
    {ID_TILE_SAVE, "R&ecent", ID_TILE_RECENT_FIRST, ID_TILE_RECENT_CLEAR},
};

// The entry's text: its number as the mnemonic, then the path in the menu's code page, with
// any '&' doubled so that it shows as itself.
std::string EntryText(std::size_t index, const std::string& path) {
    std::string text = "&";
    text += std::to_string(index + 1);
    text += ' ';
    for (char c : ToBoxText(path)) text += c == '&' ? std::string("&&") : std::string(1, c);
    return text;
}

}  // namespace

void cBrelAppWindow::CreateRecentMenus() {
    HMENU bar = GetMenu(m_hWnd);
    for (int kind = 0; kind < cRecentFiles::KindCount; ++kind) {
        m_RecentMenus[kind] = CreatePopupMenu();
        InsertMenuA(bar, kRecentMenus[kind].before, MF_BYCOMMAND | MF_POPUP,
                    reinterpret_cast<UINT_PTR>(m_RecentMenus[kind]), kRecentMenus[kind].title);
    }
    m_RecentFiles.Read();
    ShowRecentFiles();
}

void cBrelAppWindow::ShowRecentFiles() {
    m_RecentFiles.DropMissing();
    for (int kind = 0; kind < cRecentFiles::KindCount; ++kind) {
        HMENU menu = m_RecentMenus[kind];
        while (GetMenuItemCount(menu) > 0) DeleteMenu(menu, 0, MF_BYPOSITION);
        const std::vector<std::string>& files = m_RecentFiles.Files(static_cast<cRecentFiles::Kind>(kind));
        for (std::size_t i = 0; i < files.size(); ++i)
            AppendMenuA(menu, MF_STRING, kRecentMenus[kind].first + i, EntryText(i, files[i]).c_str());
        if (!files.empty()) AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu, MF_STRING | (files.empty() ? MF_GRAYED : MF_ENABLED), kRecentMenus[kind].clear, "&Clear List");
    }
}

void cBrelAppWindow::Remember(cRecentFiles::Kind kind, const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) return;
    m_RecentFiles.Add(kind, absolute.string());
    ShowRecentFiles();
}

bool cBrelAppWindow::OnRecentCommand(UINT id) {
    for (int kind = 0; kind < cRecentFiles::KindCount; ++kind) {
        const auto recentKind = static_cast<cRecentFiles::Kind>(kind);
        const std::vector<std::string>& files = m_RecentFiles.Files(recentKind);
        if (id == kRecentMenus[kind].clear) {
            m_RecentFiles.Clear(recentKind);
        } else if (id >= kRecentMenus[kind].first && id < kRecentMenus[kind].first + files.size()) {
            const std::string path = files[id - kRecentMenus[kind].first];
            if (recentKind == cRecentFiles::TileSets)
                OpenTileFile(path);
            else if (ConfirmDiscard())
                LoadMapFile(path.c_str());
        } else {
            continue;
        }
        ShowRecentFiles();
        return true;
    }
    return false;
}
