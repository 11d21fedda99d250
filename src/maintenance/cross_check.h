#pragma once

#include "platform/store/database.h"
#include "platform/store/record.h"

// The listings that set the payables payments beside the bank register, to find what is missing from either.
namespace talvs::maintenance {

/// One line of a listing: a row of the listed table and a row of the other with the same key, or none.
struct CrossCheckLine : Record {
    RECORD(CrossCheckLine);
    COLUMN(number, Text<10>);     // the payee
    COLUMN(name, Text<60>);       // the listed row's name
    COLUMN(date, Date);           // its date
    COLUMN(amount, Money);        // its amount
    COLUMN(other_name, Text<60>); // the related row's name; blank without one
    COLUMN(other_amount, Money);  // its amount; 0 without one
    COLUMN(related, Flag);        // a row of the other table has the same key
};

/// Whether the line's amount differs from its related row's, which is what the listings show in bold and print.
bool differs(const CrossCheckLine& line);

enum class Listed { Payables, Bank };

/// `diffapck` (Listed::Payables): every payment row of code 0 to 100, with each bank row of any code that has its
/// payee, date and amount. `diffckap` (Listed::Bank): every bank row of code 0 to 196, with each payables row of code
/// 0 to 100 of the same key. A row without a match has a line of its own; rows are not paired one to one. Lines come
/// in the order of the listed rows' key: payee, the date as text (month first), the amount as text.
std::vector<CrossCheckLine> crossCheck(const Database& db, Listed listed);

/// The key of a row: payee, date as MM/dd/yyyy, amount 12 wide with 2 places.
std::string crossCheckKey(const std::string& number, Date date, Decimal amount);

} // namespace talvs::maintenance
