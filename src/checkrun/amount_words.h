#pragma once

#include "platform/core/decimal.h"

#include <functional>
#include <string>

namespace talvs::checkrun {

/// For paychecks: "One Thousand Two Hundred Thirty Four Dollars and Fifty Six Cents". A zero among the last five
/// digits leaves its blank standing. The sign is not spelt.
std::string textdoll(Decimal amount);

/// For payables checks: "One Thousand Two Hundred Thirty Four and 56/100". The sign is not spelt.
/// An amount of a trillion or more is given in digits, after `caution` has been handed a message and its title.
std::string num2word(Decimal amount, const std::function<void(const std::string&, const std::string&)>& caution = {});

} // namespace talvs::checkrun
