#pragma once

namespace talvs {

class Workstation;

/// The log-in `clogdata`. It takes every right away, and an accepted Continue gives the user's own.
/// False when it was closed on no data directory, without which the program cannot go on.
bool clogdata(Workstation& station);

} // namespace talvs
