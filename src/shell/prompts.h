#pragma once

#include "platform/forms/field.h"

// Prompts for one value, and the questions and refusals that many screens put in the same words.
namespace talvs {

class Workstation;

// Each of these three is blank when nothing was confirmed.

/// "Find By Name": up to 31 characters, in upper case.
std::string getname();
/// "Find By #": up to nine digits.
std::string getnumb();
/// "Enter A Code": up to 25 characters, as typed.
std::string getacode();

/// A line of free text, trimmed; `initial` when nothing was confirmed. The box takes what `feeds` holds.
std::string getstring(const std::string& title, const std::string& initial, const Feeds& feeds);
/// The same, where `store` keeps the confirmed text before the prompt closes: when it refuses, the prompt stays open
/// with what was typed. False when nothing was confirmed.
bool getstring(const std::string& title, const std::string& initial, const Feeds& feeds,
               const std::function<void(const std::string&)>& store);

/// "Enter Markup %": opens on `percent` as it is, and answers it as it is unless another value was typed, which is held
/// to 0 to 999. It has no Cancel: Enter, the close box and Escape all give what the box holds.
Decimal markup(Decimal percent);
/// Offers the markup that two rates imply, and returns the bill rate that the answer gives, not rounded.
/// The markup closed as it opened leaves the bill rate as it is, where both rates imply it.
Decimal markedUpRate(Decimal payRate, Decimal billRate);

/// "Which Joborder": one of the job numbers; `current` when none was chosen.
std::string getjobno(const std::vector<std::string>& jobNumbers, const std::string& current);

/// Every column of a table in a grid, whose rows can be edited and added but not deleted.
void browgrid(Workstation& station, const TableInfo& table);

/// Makes a box of an e-mail address a link that starts a message to it.
Field mailField(Workstation& station, Field box);

/// "Are your sure you want to add a record?"
bool confirmAdd(const std::string& title = "Add New Record?");
/// "Are your sure you want to erase this record?"
bool confirmErase(const std::string& title = "Erase this record?");

/// Throws "You are not authorized entry into this area".
[[noreturn]] void refuseAccess();
/// Throws "You are not authorized to view staff records!" when the employee is staff and the user may not see staff.
void requireVisibleEmployee(const Workstation& station, const std::string& emp_number);

} // namespace talvs
