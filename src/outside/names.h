#pragma once

#include <string>

// How the outside services take an employee's name and telephone apart.
namespace talvs::outside {

/// A name kept as "LAST, FIRST M.".
struct NameParts {
    std::string last;  // what stands before the first comma, as kept; empty without a comma
    std::string first; // the first word after it (of the whole name without a comma), or its first 24 characters
                       // when it is one word
};
NameParts nameParts(const std::string& emp_name);

/// The area code and the seven digits of a telephone kept as (999)999-9999.
std::string areaCode(const std::string& phone);
std::string localNumber(const std::string& phone);

} // namespace talvs::outside
