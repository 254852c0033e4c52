// Platform file: starting a program that lies beside the running one, on POSIX and Windows.
#include "app/buildtool/programbeside.h"

#include "base/utf8path.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#ifdef _WIN32
#include "base/windowserror.h"

#include <windows.h>
#else
#include <cerrno>
#include <unistd.h>
#endif

namespace penmoor {

namespace fs = std::filesystem;

namespace {

std::runtime_error notStarted(const fs::path& program, const std::error_code& reason)
{
    return std::runtime_error("The program \"" + utf8Text(program)
        + "\" that makes the picture cannot be started: " + reason.message() + ".");
}

} // namespace

#ifdef _WIN32

int runProgramBeside(const std::string& program, char**)
{
    std::wstring self(MAX_PATH, L'\0');
    DWORD length = 0;
    while ((length = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()))) == self.size()) {
        self.resize(self.size() * 2);
    }
    self.resize(length);
    const fs::path target = fs::path(self).parent_path() / program;
    // The child gets the command line as it came; its first word names this program, which
    // nothing reads.
    std::wstring commandLine = GetCommandLineW();
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    if (!CreateProcessW(
            target.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        throw notStarted(target, fromWindowsError(GetLastError()));
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

#else

int runProgramBeside(const std::string& program, char** argv)
{
    // Where the running program really is, also when it was started through a link (Linux);
    // elsewhere the folder it was started from.
    std::error_code unknown;
    fs::path self = fs::read_symlink("/proc/self/exe", unknown);
    if (unknown) {
        self = argv[0];
    }
    const fs::path target = self.parent_path() / program;
    execv(target.c_str(), argv);
    throw notStarted(target, std::error_code(errno, std::generic_category()));
}

#endif

} // namespace penmoor
