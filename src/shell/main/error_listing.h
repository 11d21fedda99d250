#pragma once

#include "platform/forms/messages.h"

// What is written of an unexpected error. No password, key or connection string is ever among it.
namespace talvs {

class Workstation;

/// Five lines: the number, the message, the action, the source file and its line.
std::vector<std::string> errorSummary(const Failure& failure, std::int64_t number);
/// The summary, and the state of the machine and the program. Every line begins with a carriage return.
std::string errorListing(const Workstation& station, const Failure& failure, std::int64_t number);

} // namespace talvs
