#pragma once

namespace talvs {

/// Has the test program end without running exit handlers: a library whose threads were cancelled may still hold a
/// lock of the C library that they need, and the program would never end. Not when the leak checker runs, which needs
/// the exit handlers.
void endWithoutExitHandlers();

} // namespace talvs
