#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace penmoor {

// The outcome of creating a file or folder that must not exist yet.
enum class NewEntry {
    Created,
    NameTaken, // something of that name exists: draw another name
    Failed, // the system refused for another reason, given in the error code
};

// A file that createNewFile made, still open for writing through the handle of its creation,
// so that the bytes go into that very file whatever has happened to its name since. Closed
// when it goes away.
class NewFile {
public:
    NewFile() = default;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile() { close(); }

    // Each returns an empty code on success, otherwise the system's reason.
    std::error_code write(std::span<const std::uint8_t> bytes);
    // Has the system put what was written on the disk, not only in its caches, so that a file
    // renamed into place afterwards never turns up empty after a crash.
    std::error_code flushToDisk();
    std::error_code close();

    // A path by which a library that opens files only by name reaches this very file, whatever
    // has become of the name it was created under; empty where the system offers none (Linux
    // does, in /proc) or once the file is closed.
    std::filesystem::path reopenablePath() const;

private:
    friend NewEntry createNewFile(const std::filesystem::path&, std::filesystem::perms, NewFile&, std::error_code&);

#ifdef _WIN32
    void* m_handle = nullptr; // the system's HANDLE
#else
    int m_descriptor = -1;
#endif
};

// Creates an empty file at path in one step that fails when anything of that name exists, so
// no other process can take the name between a check and the creation. Only the user may
// read and write it.
NewEntry createNewFile(const std::filesystem::path& path, std::error_code& error);

// The same with the given permissions, less those the process's file creation mask withholds,
// leaving the file open in `file`. On Windows the file takes the access list of its folder
// instead.
NewEntry createNewFile(
    const std::filesystem::path& path, std::filesystem::perms access, NewFile& file, std::error_code& error);

// Creates a folder at path that only the user can enter, read and write, failing in the same
// way when anything of that name exists.
NewEntry createPrivateFolder(const std::filesystem::path& path, std::error_code& error);

// Creates a new file or folder (create is createNewFile or createPrivateFolder) in folder under
// names from drawName, drawing the next name at once while one is taken, and returns its path.
// Raises std::runtime_error "Could not create <what> in "<folder>": <reason>." when the system
// refuses or the names drawn keep being taken.
std::filesystem::path createUnderFreshName(const std::filesystem::path& folder,
    const std::function<std::string()>& drawName, NewEntry (*create)(const std::filesystem::path&, std::error_code&),
    std::string_view what);

} // namespace penmoor
