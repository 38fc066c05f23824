// The maps and tile sets opened or saved last, newest first, at most MaxFiles of each, kept in
// $XDG_CONFIG_HOME/zarn-map-editor/recent (~/.config when XDG_CONFIG_HOME is unset). The list
// is read at start and written, through the safe save, only when it changes after a load or a
// save that succeeded, or when the user clears it.
#pragma once

#include "Tool/map/cSerializable.h"

#include <string>
#include <vector>

class cRecentFiles : public cSerializable {
public:
    static constexpr int MaxFiles = 8;
    enum Kind { Maps, TileSets, KindCount };

    // Reads the list, leaving out files that no longer exist; an unreadable list is empty.
    void Read();
    // Puts the file (an absolute path) first in its list and writes the list.
    void Add(Kind kind, const std::string& path);
    // Empties one list and writes the list.
    void Clear(Kind kind);
    // Leaves out the files that no longer exist, and any past the first MaxFiles.
    void DropMissing();
    const std::vector<std::string>& Files(Kind kind) const { return m_Files[kind]; }

    // The list file: a line "map PATH" or "tile PATH" a file, each list newest first.
    bool Load(cFile& file) override;
    bool Save(cFile& file) const override;

private:
    void Write() const;

    std::vector<std::string> m_Files[KindCount];
};
