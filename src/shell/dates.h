#pragma once

#include "platform/forms/field.h"

// The date dialogs. They have no Cancel: however one is closed, it answers with what it shows.
namespace talvs {

class Workstation;

inline constexpr const char* chooseADate = "Choose A Date";

/// Starts on `start`, or on today when that is empty. The answer is also left in the workstation's workingDate.
Date datepick(Workstation& station, Date start = {}, const std::string& title = chooseADate);
/// The same for a posting date: a typed date goes through within90Days().
Date datepickf(Workstation& station, Date start = {}, const std::string& title = chooseADate);
/// Questions a date more than 90 days from today. Gives it back on OK, and today on Cancel.
Date within90Days(const Workstation& station, Date date);

/// Asks for a period. It always opens on today to today, whatever range the caller has in mind: a caller that wants
/// another period offers it through the presets. The answer is also left in the workstation's reportDates.
DateRange drange(Workstation& station);
/// The same dialog with a "Company #" line: `client` starts blank and ends as typed, trimmed (blank for all).
DateRange drange_client(Workstation& station, std::string& client);
/// The dialog without the client line, under the name that programs run.
DateRange daterange_picker(Workstation& station);

/// Gives a date box its right click, which opens datepick and stores the answer; `then` runs after that.
///
///     dateField(*this, field(order_, &Joborder::startdate))
Field dateField(Workstation& station, Field box, const std::string& title = chooseADate, Action then = {});
/// The same with datepickf.
Field postingDateField(Workstation& station, Field box, const std::string& title = chooseADate, Action then = {});

} // namespace talvs
