#pragma once

#ifdef _WIN32

#include <system_error>

namespace penmoor {

// A Windows error code as the portable error of the same meaning, so that the reasons the user
// reads and the codes callers compare are the same on every platform. Codes without a portable
// meaning stay Windows errors.
std::error_code fromWindowsError(unsigned long code);

} // namespace penmoor

#endif
