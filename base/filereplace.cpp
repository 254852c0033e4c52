#include "base/filereplace.h"

#include "base/windowserror.h"

#include <random>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace penmoor {

namespace {

namespace fs = std::filesystem;

// Creates a new, empty file in target's folder under a name that no other file has, and keeps
// it open. The creation fails when anything of that name exists, so no other process can slip
// a file or a link in its place between choosing the name and writing. The name is short
// whatever target's is, so a target whose name is as long as the system allows can be
// replaced too.
std::error_code createBeside(const fs::path& target, fs::path& created, NewFile& file)
{
    // Fresh names rarely clash; this many clashes in a row means the names are not random.
    constexpr int kMaximumDraws = 1000;
    constexpr fs::perms kNewFileAccess = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read
        | fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;
    std::random_device seed;
    std::mt19937_64 random((std::uint64_t { seed() } << 32) | seed());
    for (int draw = 0; draw < kMaximumDraws; ++draw) {
        const fs::path candidate = target.parent_path() / (".~pm" + std::to_string(random() % 1000000000) + ".tmp");
        std::error_code error;
        switch (createNewFile(candidate, kNewFileAccess, file, error)) {
        case NewEntry::Created:
            created = candidate;
            return {};
        case NewEntry::NameTaken:
            break;
        case NewEntry::Failed:
            return error;
        }
    }
    return std::make_error_code(std::errc::file_exists);
}

// Fills the file through the handle of the creation and has it put on the disk, so that the
// file renamed into place is complete even after a crash; closes the file either way.
std::error_code fillWhole(NewFile& file, const std::function<std::error_code(NewFile&)>& fill)
{
    std::error_code error = fill(file);
    if (!error) {
        error = file.flushToDisk();
    }
    const std::error_code closing = file.close();
    return error ? error : closing;
}

} // namespace

std::error_code moveFileOver(const fs::path& from, const fs::path& to)
{
    std::error_code error;
#ifdef _WIN32
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = fromWindowsError(GetLastError());
    }
#else
    fs::rename(from, to, error);
#endif
    return error;
}

void giveAccessOf(const fs::path& target, const fs::path& successor)
{
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    if (!error && fs::is_regular_file(status)) {
        fs::permissions(successor, status.permissions(), error); // best effort: the bytes matter most
        return;
    }
#ifndef _WIN32
    // What a new file gets: read and write for all, less the process's file creation mask.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    fs::permissions(successor, static_cast<fs::perms>(0666 & ~mask), error);
#endif
}

std::error_code replaceFileContents(const fs::path& target, std::span<const std::uint8_t> bytes)
{
    return replaceFileWith(target, [bytes](NewFile& file) { return file.write(bytes); });
}

std::error_code replaceFileWith(const fs::path& target, const std::function<std::error_code(NewFile&)>& fill)
{
    // Said before anything is written: a folder is never replaced, and Windows would only
    // call it a denied access.
    std::error_code ignored;
    if (fs::is_directory(target, ignored)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    fs::path temporary;
    NewFile file;
    if (const std::error_code error = createBeside(target, temporary, file)) {
        return error;
    }
    std::error_code filled;
    try {
        filled = fillWhole(file, fill);
    } catch (...) {
        file.close();
        fs::remove(temporary, ignored);
        throw;
    }
    if (filled) {
        fs::remove(temporary, ignored); // the partial file is removed as far as the system lets us
        return filled;
    }
    giveAccessOf(target, temporary);
    const std::error_code error = moveFileOver(temporary, target);
    if (error) {
        fs::remove(temporary, ignored); // the complete but unplaced copy must not stay behind
    }
    return error;
}

} // namespace penmoor
