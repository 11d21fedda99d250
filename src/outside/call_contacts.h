#pragma once

#include "platform/printing/report.h"
#include "reports/staffing.h"

// `callsreport`: the availability that the calling product's results left in the employee contact log.
namespace talvs::outside {

/// A row of `qcontact`: an employee's last noted availability, with the counts of `getscavail`.
struct CallContact : reports::Qcontact {
    DERIVED_RECORD(CallContact, reports::Qcontact);
    COLUMN(mscon, Integer<5>); // the employee's notes of the calling product's availability
};

/// The contacts dated in the range whose notes hold "Call Service Avail", one row an employee (the last, in name,
/// date and time order), counted as `getscavail` counts them, for the layout `SCapplcant`.
Report callServiceContacts(const Database& db, DateRange dates);

} // namespace talvs::outside
