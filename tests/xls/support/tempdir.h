#pragma once

#include <filesystem>
#include <string>

namespace penmoor::xls::test {

// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // name is UTF-8, whatever the system's narrow code page.
    std::filesystem::path file(const std::string& name) const
    {
        return m_path / std::u8string(name.begin(), name.end());
    }

private:
    std::filesystem::path m_path;
};

} // namespace penmoor::xls::test
