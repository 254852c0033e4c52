/*
 * Maps Windows error codes onto the std::errc conditions of matching meaning, several codes per
 * condition, so messages and comparisons agree across platforms; codes without a match keep their
 * number in the system category.
 */
#include "base/windowserror.h"

#include <windows.h>

namespace penmoor {

std::error_code fromWindowsError(unsigned long code)
{
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_DRIVE:
        return std::make_error_code(std::errc::no_such_file_or_directory);
    // Sharing and lock violations, where another process holds the file, read as permission denied
    // so callers test one condition.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return std::make_error_code(std::errc::permission_denied);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_WRITE_PROTECT:
        return std::make_error_code(std::errc::read_only_file_system);
    // createNewFile's outcome turns these two into NameTaken before calling here, so they arrive
    // only from other calls.
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return std::make_error_code(std::errc::file_exists);
    case ERROR_DIRECTORY:
        return std::make_error_code(std::errc::not_a_directory);
    case ERROR_FILENAME_EXCED_RANGE:
        return std::make_error_code(std::errc::filename_too_long);
    default:
        return { static_cast<int>(code), std::system_category() };
    }
}

} // namespace penmoor
