#pragma once

#include "platform/forms/field.h"

namespace talvs {

/// Asks for one value, which the field's binding receives. True when it was confirmed with Enter, Tab or OK.
///
///     std::string code;
///     if (prompt("Enter A Code", "Code", field(code, Unstored::Search).limit(25))) ...
bool prompt(const std::string& title, const std::string& label, Field value);
/// The same, where `store` keeps what was confirmed before the prompt closes: when it refuses, the prompt stays open
/// with what was typed.
bool prompt(const std::string& title, const std::string& label, Field value, Action store);

/// Lays out any small dialog over OK and Cancel, and runs it. True for OK.
bool dialog(const std::string& title, const Item& contents, const std::string& okCaption = "OK");

} // namespace talvs
