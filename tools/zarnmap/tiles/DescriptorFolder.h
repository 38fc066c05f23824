// A tile descriptor names its pictures from the current directory, and the editor's Tile > Load
// makes the chosen descriptor's folder the current directory. While a DescriptorFolder lives,
// the descriptor's folder is the current directory, so that zarnmap finds the pictures where
// the editor does, wherever it is started; the previous directory comes back afterwards.
#pragma once

#include <filesystem>
#include <string>

class DescriptorFolder {
public:
    explicit DescriptorFolder(const std::string& descriptorPath);
    ~DescriptorFolder();
    DescriptorFolder(const DescriptorFolder&) = delete;
    DescriptorFolder& operator=(const DescriptorFolder&) = delete;

    // The descriptor as it opens from its folder, and as lines about it name it.
    const std::string& OpenPath() const { return m_OpenPath; }
    const std::string& ShownPath() const { return m_ShownPath; }

private:
    std::filesystem::path m_Previous;
    std::string m_OpenPath;
    std::string m_ShownPath;
    bool m_Entered = false;
};
