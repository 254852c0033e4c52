// Platform file: exclusive creation of files and folders on POSIX and Windows.
#include "base/newentry.h"

#include "base/utf8path.h"
#include "base/windowserror.h"

#include <algorithm>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace penmoor {

#ifdef _WIN32

namespace {

// Paths are wide on Windows; std::filesystem::path converts a UTF-8 text properly when it was
// made with pathFromUtf8, so c_str() is already the wide form the system wants.
NewEntry outcome(BOOL succeeded, std::error_code& error)
{
    if (succeeded) {
        error.clear();
        return NewEntry::Created;
    }
    const DWORD code = GetLastError();
    if (code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS) {
        error.clear();
        return NewEntry::NameTaken;
    }
    error = fromWindowsError(code);
    return NewEntry::Failed;
}

} // namespace

NewEntry createNewFile(const std::filesystem::path& path, std::filesystem::perms, NewFile& file, std::error_code& error)
{
    file.close();
    const HANDLE handle
        = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    const BOOL created = handle != INVALID_HANDLE_VALUE;
    const NewEntry result = outcome(created, error);
    if (created) {
        file.m_handle = handle;
    }
    return result;
}

std::error_code NewFile::write(std::span<const std::uint8_t> bytes)
{
    // WriteFile takes at most 4 GiB minus one at a time.
    constexpr std::size_t kLargestWrite = 1u << 30;
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD count = static_cast<DWORD>(std::min(bytes.size(), kLargestWrite));
        if (!WriteFile(m_handle, bytes.data(), count, &written, nullptr)) {
            return fromWindowsError(GetLastError());
        }
        bytes = bytes.subspan(written);
    }
    return {};
}

std::error_code NewFile::flushToDisk()
{
    return FlushFileBuffers(m_handle) ? std::error_code() : fromWindowsError(GetLastError());
}

std::filesystem::path NewFile::reopenablePath() const
{
    return {};
}

std::error_code NewFile::close()
{
    if (m_handle == nullptr) {
        return {};
    }
    const BOOL closed = CloseHandle(m_handle);
    m_handle = nullptr;
    return closed ? std::error_code() : fromWindowsError(GetLastError());
}

// A folder in the user's temporary folder inherits that folder's access list, which admits
// only the user.
NewEntry createPrivateFolder(const std::filesystem::path& path, std::error_code& error)
{
    return outcome(CreateDirectoryW(path.c_str(), nullptr), error);
}

#else

namespace {

NewEntry outcome(bool succeeded, std::error_code& error)
{
    if (succeeded) {
        error.clear();
        return NewEntry::Created;
    }
    if (errno == EEXIST) {
        error.clear();
        return NewEntry::NameTaken;
    }
    error = std::error_code(errno, std::generic_category());
    return NewEntry::Failed;
}

} // namespace

NewEntry createNewFile(
    const std::filesystem::path& path, std::filesystem::perms access, NewFile& file, std::error_code& error)
{
    file.close();
    // O_EXCL also refuses a symbolic link of that name, dangling or not.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
        static_cast<mode_t>(access & std::filesystem::perms::mask));
    const NewEntry result = outcome(descriptor >= 0, error);
    if (descriptor >= 0) {
        file.m_descriptor = descriptor;
    }
    return result;
}

std::error_code NewFile::write(std::span<const std::uint8_t> bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return { errno, std::generic_category() };
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code NewFile::flushToDisk()
{
    return ::fsync(m_descriptor) == 0 ? std::error_code() : std::error_code(errno, std::generic_category());
}

std::filesystem::path NewFile::reopenablePath() const
{
#ifdef __linux__
    std::filesystem::path path = "/proc/self/fd/" + std::to_string(m_descriptor);
    std::error_code error;
    if (m_descriptor >= 0 && std::filesystem::exists(path, error)) {
        return path;
    }
#endif
    return {};
}

std::error_code NewFile::close()
{
    if (m_descriptor < 0) {
        return {};
    }
    // The descriptor is gone after close() even when it reports an error, so it is never retried.
    const int result = ::close(m_descriptor);
    m_descriptor = -1;
    return result == 0 ? std::error_code() : std::error_code(errno, std::generic_category());
}

NewEntry createPrivateFolder(const std::filesystem::path& path, std::error_code& error)
{
    return outcome(::mkdir(path.c_str(), S_IRWXU) == 0, error);
}

#endif

NewEntry createNewFile(const std::filesystem::path& path, std::error_code& error)
{
    using std::filesystem::perms;
    NewFile file;
    return createNewFile(path, perms::owner_read | perms::owner_write, file, error);
}

std::filesystem::path createUnderFreshName(const std::filesystem::path& folder,
    const std::function<std::string()>& drawName, NewEntry (*create)(const std::filesystem::path&, std::error_code&),
    std::string_view what)
{
    // Fresh names rarely clash; this many clashes in a row means the names are not random.
    constexpr int kMaximumDraws = 1000;
    const auto failure = [&](const std::string& reason) {
        return std::runtime_error(
            "Could not create " + std::string(what) + " in \"" + utf8Text(folder) + "\": " + reason + ".");
    };
    for (int draw = 0; draw < kMaximumDraws; ++draw) {
        std::filesystem::path candidate = folder / drawName();
        std::error_code error;
        switch (create(candidate, error)) {
        case NewEntry::Created:
            return candidate;
        case NewEntry::NameTaken:
            break;
        case NewEntry::Failed:
            throw failure(error.message());
        }
    }
    throw failure("every name drawn was taken");
}

} // namespace penmoor
