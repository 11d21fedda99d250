#pragma once

#include "data/employees.h"

namespace talvs::employees {

/// The rows of the name index whose name contains the fragment, whatever its case.
Term nameContains(std::string_view fragment);

/// One phone number of one employee.
struct PhoneMatch : Record {
    RECORD(PhoneMatch);
    COLUMN(contact, Text<10>); // the digits
    COLUMN(name, Text<26>);
    COLUMN(emp_number, Text<9>);
};

/// The phone, alternate and cell numbers that contain the digits, each once, in name order. No digits match none.
std::vector<PhoneMatch> findByPhone(const Database& db, std::string_view digits, bool seesStaff);

/// Where a text message to the employee goes. Throws Refusal without a whole cell number and a carrier's gateway.
std::string textAddressOf(const Database& db, const Premploy& employee);

} // namespace talvs::employees
