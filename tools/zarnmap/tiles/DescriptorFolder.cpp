#include "DescriptorFolder.h"

namespace fs = std::filesystem;

// A path without a file name (a folder's, ending in '/') or a folder that cannot be entered is
// opened as it stands, and fails there as it would in the editor.
DescriptorFolder::DescriptorFolder(const std::string& descriptorPath)
    : m_OpenPath(descriptorPath), m_ShownPath(descriptorPath) {
    const fs::path path(descriptorPath);
    if (!path.has_filename() || !path.has_parent_path()) return;
    std::error_code error;
    m_Previous = fs::current_path(error);
    if (error) return;
    fs::current_path(path.parent_path(), error);
    if (error) return;
    m_Entered = true;
    m_OpenPath = path.filename().string();
}

DescriptorFolder::~DescriptorFolder() {
    std::error_code error;
    if (m_Entered) fs::current_path(m_Previous, error);
}
