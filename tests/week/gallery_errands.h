#pragma once

#include "week/visitor.h"

#include <map>

namespace talvs {

/// The layouts that a visit to each screen must print, separated by blanks. Every layout is listed at least once.
const std::map<std::string, std::string>& layoutsByScreen();

/// What has to be done in a screen, beyond pressing its buttons, to get the rest of its layouts. It starts with the
/// screen just opened; the visitor answers and closes whatever it leaves.
using Errand = std::function<void(Driver&, Visitor&)>;
const std::map<std::string, Errand>& errands();

} // namespace talvs
