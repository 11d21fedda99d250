#pragma once

#include "platform/store/query.h"

// The enrolment files of the paycard provider and the list of the holders. A holder carries the paycard flag
// (`add_emp_info.log1`); one whose data has gone out carries the sent flag (`log2`), which nothing clears, so a holder
// goes out in one file only.
namespace talvs::directdeposit {

/// The three arrangements of the upload file.
enum class CardLayout {
    CardNumber,    // 15 columns, the fourth headed "cardnumber"
    AccountNumber, // the same, headed "accountnumber"
    InstantIssue,  // 18 columns
};

/// One row of `paycard_batch`: a holder's values as they are stored, the name still whole.
struct CardHolder {
    std::string emp_number;
    std::string emp_name;
    std::string emp_addr;
    std::string emp_addr2;
    std::string emp_city;
    std::string emp_state;
    std::string emp_zip;
    std::string email;
    std::string emp_phone;
    Date emp_birth;
    std::string bankacct;
};

/// A name "LAST, FIRST MIDDLE" as the provider takes it.
struct CardName {
    std::string first;   // the first word after the comma; without a blank the whole rest, cut to 24
    std::string initial; // everything after that word, perhaps several words
    std::string last;    // before the comma; empty for a name without one
};
CardName cardName(std::string_view emp_name);

/// One line of an upload file: each value trimmed, a comma in it made a blank, one byte a character, no quotes.
std::string uploadLine(const std::vector<std::string>& values);
/// The address lines joined by a blank.
std::string joinedAddress(std::string_view line1, std::string_view line2);
/// 07/04/1985, or empty.
std::string birthDate(Date birth);

/// The header and a line per holder, in their order; the bytes of the file.
std::string paycardFile(CardLayout layout, const std::vector<CardHolder>& holders);

/// The holders who have not been sent yet, in the order of the employee file, read at one moment.
std::vector<CardHolder> unsentHolders(const Database& db);
/// Marks those employees as sent today, all of them in one transaction or none.
void markSent(const Database& db, const std::vector<std::string>& emp_numbers, Date today);

/// One row of the verification list.
struct Cardlist : Record {
    RECORD(Cardlist);
    COLUMN(lastfour, Text<4>); // the last four digits of the SSN
    COLUMN(emp_name, Text<26>);
    COLUMN(emp_birth, Date);
    COLUMN(emp_addr, Text<40>);
    COLUMN(emp_addr2, Text<40>);
    COLUMN(emp_city, Text<30>);
    COLUMN(emp_state, Text<2>);
    COLUMN(emp_zip, Text<10>);
    COLUMN(email, Text<80>);
};
/// Every paycard holder, sent or not, in the order of the employee file.
std::vector<Cardlist> paycardHolders(const Database& db);

} // namespace talvs::directdeposit
