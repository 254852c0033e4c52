#pragma once

#include <string>

namespace penmoor {

// Runs the program named `program` from the folder of the running program with the same
// command line and gives back its exit status; on POSIX systems the running program becomes
// that program instead and does not return. Raises std::runtime_error, naming the program and
// the system's reason, when it cannot be started.
int runProgramBeside(const std::string& program, char** argv);

} // namespace penmoor
