#pragma once

namespace talvs {

/// The whole run of the desktop program, from the log-in to Quit. Returns its exit status.
int runProgram(int argc, char** argv);

} // namespace talvs
