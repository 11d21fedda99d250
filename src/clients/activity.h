#pragma once

#include "platform/store/query.h"

namespace talvs::clients {

/// One assignment placed with a client.
struct Cliemp : Record {
    RECORD(Cliemp);
    COLUMN(number, Text<9>); // the employee
    COLUMN(name, Text<26>);
    COLUMN(job, Text<10>);
    COLUMN(pay, Number<9, 2>);
    COLUMN(bill, Number<9, 2>);
    COLUMN(start, Date);
    COLUMN(end, Date);
    COLUMN(status, Text<3>);
    COLUMN(skill, Text<4>);
    COLUMN(pcycle, Text<1>);
    COLUMN(notes, Memo);
};

/// The client's assignments in those statuses that start within the dates or have no start, in employee-name order.
/// One whose employee is not on file is left out.
std::vector<Cliemp> employeeActivity(const Database& db, const std::string& client, DateRange dates,
                                     const std::set<std::string>& statuses, bool seesStaff);

} // namespace talvs::clients
