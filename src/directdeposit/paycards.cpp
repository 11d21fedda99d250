/*
 * Produces the paycard upload files from the local employee table and keeps track of who has gone
 * out. One condition, `holdsPaycard`, selects the employees for both the upload and the
 * verification list. Holders are read into plain values, arranged by layout and written through
 * `uploadLine`. Marking is a separate call that takes employee numbers, so a caller can write the
 * file first and mark afterwards.
 */
#include "directdeposit/paycards.h"

#include "data/employees.h"
#include "platform/core/text.h"

namespace talvs::directdeposit {
namespace {

constexpr int longestFirstName = 24;

// The values must match `headerOf` column by column for the same layout, since nothing checks one
// against the other. A change to one needs the same change in the other.
std::vector<std::string> valuesOf(CardLayout layout, const CardHolder& holder)
{
    const CardName name = cardName(holder.emp_name);
    const std::string address = joinedAddress(holder.emp_addr, holder.emp_addr2);
    const std::string dob = birthDate(holder.emp_birth);
    // The account goes last here, in the 18th column; the four empty texts before it keep the
    // places of webUID, webPWD, secretQuestion and secretanswer.
    if (layout == CardLayout::InstantIssue)
        return {"631",
                name.first,
                name.initial,
                name.last,
                dob,
                "2",
                holder.emp_number,
                address,
                holder.emp_city,
                holder.emp_state,
                holder.emp_zip,
                holder.email,
                holder.emp_phone,
                "",
                "",
                "",
                "",
                holder.bankacct};
    // Shared by the two 15-column layouts. Both put `bankacct` fourth; only the heading of that
    // column differs.
    return {name.first,        name.initial,   name.last,    holder.bankacct,  address, holder.emp_city,
            holder.emp_state,  holder.emp_zip, holder.email, holder.emp_phone, dob,     "US",
            holder.emp_number, "SSN",          "USA"};
}

const char* headerOf(CardLayout layout)
{
    switch (layout) {
    case CardLayout::CardNumber:
        return "firstname,initial,lastname,cardnumber,address,city,state,zipcode,email,phone,dob,country,govid,"
               "govidtype,"
               "govidissuer";
    case CardLayout::AccountNumber:
        return "firstname,initial,lastname,accountnumber,address,city,state,zipcode,email,phone,dob,country,govid,"
               "govidtype,govidissuer";
    // Leaves the switch for the return below, so the function ends in a return whatever the value.
    case CardLayout::InstantIssue:
        break;
    }
    return "productId,firstname,initial,lastname,dob,idType,id,address,city,state,zipcode,email,phone,webUID,webPWD,"
           "secretQuestion,secretanswer,instantIssue";
}

/// The condition on an employee that they hold a paycard; with `unsentOnly`, one that has not gone out.
Term holdsPaycard(const Database& db, bool unsentOnly)
{
    // The flags live in `add_emp_info`, not in the employee row, so the result is a condition that
    // ties the two by `emp_number`. An employee without such a row is no holder.
    auto facts = db.from(add_emp_info).where(col(&AddEmpInfo::log1));
    if (unsentOnly)
        facts = facts.where(!col(&AddEmpInfo::log2));
    return facts.holds(&AddEmpInfo::emp_number, &Premploy::emp_number);
}

} // namespace

// "DOE, JOHN ALAN" gives JOHN, ALAN and DOE. A name without a comma is taken as given names, which
// leaves `last` empty.
CardName cardName(std::string_view emp_name)
{
    const PersonName name = splitName(emp_name, {.withoutCommaGiven = true});
    return {.first = name.firstName(longestFirstName), .initial = name.middle(), .last = name.last};
}

std::string uploadLine(const std::vector<std::string>& values)
{
    std::vector<std::string> cleaned;
    cleaned.reserve(values.size());
    // Trimming comes before the commas are replaced, and each comma becomes one blank, so "12 Main
    // St, Apt 4" goes out with two blanks after "St". An unreplaced comma would shift every later
    // column, as the file has no quotes.
    for (const std::string& value : values)
        cleaned.push_back(replaced(trimmed(ascii(value)), ",", " "));
    return joined(cleaned, ",") + "\r\n";
}

std::string joinedAddress(std::string_view line1, std::string_view line2)
{
    // A blank second line adds no separator. When only the second line is filled, the result
    // starts with a blank, which `uploadLine` trims away.
    const std::string second = trimmed(line2);
    return trimmed(line1) + (second.empty() ? "" : " " + second);
}

std::string birthDate(Date birth)
{
    return birth.empty() ? std::string() : birth.text("MM/dd/yyyy");
}

std::string paycardFile(CardLayout layout, const std::vector<CardHolder>& holders)
{
    std::string file = std::string(headerOf(layout)) + "\r\n";
    for (const CardHolder& holder : holders)
        file += uploadLine(valuesOf(layout, holder));
    return file;
}

std::vector<CardHolder> unsentHolders(const Database& db)
{
    std::vector<CardHolder> holders;
    db.reading([&] {
        // The braces fill `CardHolder` by position. Nearly all its members are strings, so two
        // swapped values would compile and land in the wrong columns.
        db.from(premploy).where(holdsPaycard(db, true)).each([&](const Premploy& employee) {
            holders.push_back({employee.emp_number, employee.emp_name, employee.emp_addr, employee.emp_addr2,
                               employee.emp_city, employee.emp_state, employee.emp_zip, employee.email,
                               employee.emp_phone, employee.emp_birth, employee.bankacct});
        });
    });
    return holders;
}

void markSent(const Database& db, const std::vector<std::string>& emp_numbers, Date today)
{
    // Marks exactly the numbers it is given and does not select the unsent holders again, so
    // someone who became a holder after the file was made stays unsent.
    std::vector<Value> numbers(emp_numbers.begin(), emp_numbers.end());
    db.transaction([&] {
        db.from(add_emp_info)
            .where(col(&AddEmpInfo::emp_number).in(numbers))
            .update({{&AddEmpInfo::log2, true}, {&AddEmpInfo::date1, today}});
    });
}

std::vector<Cardlist> paycardHolders(const Database& db)
{
    std::vector<Cardlist> rows;
    db.from(premploy).where(holdsPaycard(db, false)).each([&](const Premploy& employee) {
        // Skips five characters and takes four: 123456789 gives 6789. This relies on the number
        // being stored as nine digits without dashes.
        rows.push_back({.lastfour = mid(employee.emp_number, 5, 4),
                        .emp_name = employee.emp_name,
                        .emp_birth = employee.emp_birth,
                        .emp_addr = employee.emp_addr,
                        .emp_addr2 = employee.emp_addr2,
                        .emp_city = employee.emp_city,
                        .emp_state = employee.emp_state,
                        .emp_zip = employee.emp_zip,
                        .email = employee.email});
    });
    return rows;
}

} // namespace talvs::directdeposit
