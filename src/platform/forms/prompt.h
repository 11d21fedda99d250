#pragma once

#include "platform/forms/field.h"

namespace talvs {

/// Whether a prompt shows a Cancel beside its OK. Without one, the close box and Escape are the ways to leave it
/// unconfirmed.
enum class PromptCancel { Offered, None };

/// Asks for one value, which the field's binding receives. True when it was confirmed with Enter, Tab or OK. The close
/// box leaves it unconfirmed; so does Escape, which is its Cancel where it offers one.
///
///     std::string code;
///     if (prompt("Enter A Code", "Code", field(code, Unstored::Search).limit(25))) ...
bool prompt(const std::string& title, const std::string& label, Field value,
            PromptCancel cancel = PromptCancel::Offered);
/// The same, where `store` keeps what was confirmed before the prompt closes: when it refuses, the prompt stays open
/// with what was typed.
bool prompt(const std::string& title, const std::string& label, Field value, Action store,
            PromptCancel cancel = PromptCancel::Offered);

/// Lays out any small dialog over OK and Cancel, and runs it. True for OK. Escape, like Cancel, drops what is typed.
bool dialog(const std::string& title, const Item& contents, const std::string& okCaption = "OK");

} // namespace talvs
