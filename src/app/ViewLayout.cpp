/*
 * Saves the window places as four text lines and reads them back strictly: one missing, misnamed
 * or unfitting line refuses the whole file. Entries gives reading and writing the same window
 * order, which must match kNames. The finished text reaches the safe save wrapped in cLayoutText.
 */
#include "app/ViewLayout.h"

#include "Tool/map/cSerializable.h"
#include "Tool/support/SafeSave.h"
#include "Tool/support/cFile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace {

constexpr const char* kNames[] = {"main", "map", "thumb", "tile"};
// A longer file is refused before any of it is parsed.
constexpr std::size_t kLongestFile = 4096;

WINDOWPLACEMENT* Entries(sViewLayout& layout, int index) {
    // The index runs from 0 to 3 and is not checked; a new window needs an entry here, a name in
    // kNames and a higher loop bound in both loops.
    WINDOWPLACEMENT* entries[] = {&layout.main, &layout.map, &layout.thumb, &layout.tile};
    return entries[index];
}

// A place fits when its rectangle is not empty and lies on the screen.
bool Fits(const WINDOWPLACEMENT& place, int screenWidth, int screenHeight) {
    const RECT& r = place.rcNormalPosition;
    const bool shown = place.showCmd == SW_SHOWNORMAL || place.showCmd == SW_SHOWMAXIMIZED ||
                       place.showCmd == SW_SHOWMINIMIZED;
    // Right and bottom are exclusive, so on a 1920 by 1080 screen (0, 0, 1920, 1080) fits, while a
    // left edge of -1 does not.
    return shown && r.left >= 0 && r.top >= 0 && r.left < r.right && r.top < r.bottom && r.right <= screenWidth &&
           r.bottom <= screenHeight;
}

// The layout's text as the content of a safe save.
class cLayoutText : public cSerializable {
public:
    explicit cLayoutText(std::string text) : m_Text(std::move(text)) {}
    bool Load(cFile&) override { return false; }
    bool Save(cFile& file) const override {
        const int size = static_cast<int>(m_Text.size());
        // A count short of the whole text makes the save fail.
        return file.Write(m_Text.data(), 1, size) == size;
    }

private:
    std::string m_Text;
};

}  // namespace

std::string ViewLayoutPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    std::string folder;
    // A relative XDG_CONFIG_HOME is ignored, as desktops ignore it.
    if (config && config[0] == '/')
        folder = config;
    else if (home && home[0] == '/')
        folder = std::string(home) + "/.config";
    else
        return {};
    return folder + "/zarn-map-editor/layout";
}

bool ReadViewLayout(const std::string& path, int screenWidth, int screenHeight, sViewLayout& layout) {
    std::error_code error;
    // If the size cannot be read, file_size gives the largest possible value, so that case is
    // refused here as well.
    if (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) > kLongestFile)
        return false;
    std::ifstream in(path);
    for (int i = 0; i < 4; ++i) {
        std::string line, name;
        if (!std::getline(in, line)) return false;
        std::istringstream fields(line);
        WINDOWPLACEMENT& place = *Entries(layout, i);
        // Clears the fields the file does not carry. The caller's layout is written directly, so
        // after a false result it may be partly overwritten.
        place = {};
        place.length = sizeof(place);
        RECT& r = place.rcNormalPosition;
        if (!(fields >> name >> place.showCmd >> r.left >> r.top >> r.right >> r.bottom) || name != kNames[i])
            return false;
        if (!Fits(place, screenWidth, screenHeight)) return false;
    }
    return true;
}

bool WriteViewLayout(const std::string& path, const sViewLayout& layout, std::string& reason) {
    std::error_code error;
    // An error is not tested here: without the folder, the save below cannot succeed.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ostringstream text;
    // Entries hands out pointers for writing, so the constant layout is copied first.
    sViewLayout copy = layout;
    for (int i = 0; i < 4; ++i) {
        const WINDOWPLACEMENT& place = *Entries(copy, i);
        const RECT& r = place.rcNormalPosition;
        text << kNames[i] << ' ' << place.showCmd << ' ' << r.left << ' ' << r.top << ' ' << r.right << ' ' << r.bottom
             << '\n';
    }
    return SaveSafely(path.c_str(), cLayoutText(text.str()), reason) != SaveResult::Failed;
}
