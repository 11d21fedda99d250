#pragma once

#include "data/contacts.h"
#include "data/employees.h"
#include "platform/core/progress.h"
#include "platform/printing/report.h"
#include "platform/store/column_from.h"
#include "platform/store/database.h"
#include "reports/criteria.h"

// The availability list: the recent contacts of available employees whose notes mention the kinds of work sought.
namespace talvs::reports {

/// A row of `econtac`: a contact of the period with its employee's columns, and whether its notes mention a chosen
/// kind of work (`cqual`).
struct Econtac : Prcontac {
    DERIVED_RECORD(Econtac, Prcontac);
    COLUMN_FROM(emp_name, Premploy);
    COLUMN_FROM(emp_phone, Premploy);
    COLUMN_FROM(position_a, Premploy);
    COLUMN_FROM(emp_status, Premploy);
    COLUMN_FROM(emp_aphone, Premploy);
    COLUMN(cqual, Flag);
};

/// The contacts of the period whose employee is on file, by name, date and time, none of them marked yet.
std::vector<Econtac> periodContacts(const Database& db, DateRange dates);
/// Marks each contact whose upper-case notes contain the trimmed title of a ticked custom skill screen, or "CLERICAL"
/// or "INDUSTRIAL" when "1" or "2" is ticked. A title is taken as stored, so only its upper-case letters can match.
void markSoughtWork(const Database& db, std::vector<Econtac>& contacts, const CodeSet& ticked, Progress& progress);

/// The layout `contact` over the marked contacts of available employees.
Report availabilityList(std::vector<Econtac> contacts, DateRange dates);

} // namespace talvs::reports
