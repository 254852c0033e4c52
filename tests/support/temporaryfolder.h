#pragma once

#include <filesystem>
#include <string>

namespace penmoor::testing {

// A fresh, empty folder in the system's temporary folder, removed with everything in it
// when the object dies.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }
    // The path of a name given as UTF-8 text, whatever the system's narrow code page.
    std::filesystem::path file(const std::string& name) const
    {
        return m_path / std::u8string(name.begin(), name.end());
    }

private:
    std::filesystem::path m_path;
};

} // namespace penmoor::testing
