#pragma once

#include <string>

// SANE's own `test` backend in place of the machine's scanners. Its feeder holds ten sheets.
namespace talvs::test_scanner {

/// One scanner with a bed an inch wide and two long. `options` are further lines of its test.conf.
void plugIn(const std::string& options = {});

/// The jam is told at the first read.
void jam();

void unplug();

/// How many times the backend has asked to stop its reader thread, since the test program started.
int readersStopped();

} // namespace talvs::test_scanner
