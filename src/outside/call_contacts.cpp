/*
 * Builds the report rows from the contact log in two passes over one ordered result. The first
 * counts the matching notes by employee number; the second keeps the last row of each unbroken run
 * of one number and puts the counts on it. The query's order therefore decides which row survives.
 */
#include "outside/call_contacts.h"

#include "data/contacts.h"
#include "data/employees.h"
#include "platform/core/text.h"
#include "reports/frame.h"

#include <unordered_map>

namespace talvs::outside {
namespace {

constexpr auto availableNote = "Call Service Avail";

// Case does not matter here, unlike in the search for `availableNote`, which is exact.
bool beginsWith(const std::string& notes, std::string_view phrase)
{
    return upper(left(notes, static_cast<int>(phrase.size()))) == upper(phrase);
}

struct Counts {
    std::int64_t available = 0;
    std::int64_t industrial = 0;
    std::int64_t clerical = 0;
    std::int64_t other = 0;
};

} // namespace

Report callServiceContacts(const Database& db, DateRange dates)
{
    using reports::out;
    const auto contacts = db.from(prcontac)
                              .join(premploy, col(&Premploy::emp_number) == col(&Prcontac::emp_number))
                              .join(premplo2, col(&Premplo2::emp_number) == col(&Prcontac::emp_number))
                              .where(col(&Prcontac::con_date).within(dates))
                              .orderBy({&Premploy::emp_name, &Prcontac::con_date, &Prcontac::con_time});
    std::vector<CallContact> rows = reports::selectRows<CallContact>(
        contacts,
        {out(&Prcontac::emp_number), out(&Prcontac::con_date), out(&Prcontac::con_time), out(&Prcontac::intials),
         out(&Prcontac::notes), out(&Prcontac::callback), out(&Prcontac::prdocname), out(&Prcontac::docdesc),
         out(&Premploy::emp_name), out(&Premploy::position_a), out(&Premploy::emp_phone), out(&Premploy::emp_status),
         out(&Premplo2::intvrate), out(&Premplo2::empdate)});
    // The notes are searched as they stand, in the case the retrieve wrote them.
    std::erase_if(rows, [](const CallContact& row) { return !contains(row.notes, availableNote); });

    // Each note counts as available and in exactly one of the other three: one industrial note and
    // two of neither kind give 3, 1, 0 and 2.
    std::unordered_map<std::string, Counts> counts;
    for (const CallContact& row : rows) {
        Counts& count = counts[row.emp_number];
        ++count.available;
        if (beginsWith(row.notes, reports::industrialNote))
            ++count.industrial;
        else if (beginsWith(row.notes, reports::clericalNote))
            ++count.clerical;
        else
            ++count.other;
    }
    std::vector<CallContact> last;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (index + 1 < rows.size() && rows[index + 1].emp_number == rows[index].emp_number)
            continue;
        // Moving the row out is harmless to the loop, since the next turn compares only later
        // rows. The lookup below must use `row`, because `rows[index]` has been emptied by then.
        CallContact& row = last.emplace_back(std::move(rows[index]));
        const Counts& count = counts[row.emp_number];
        row.mscon = count.available;
        row.mindu = count.industrial;
        row.mcler = count.clerical;
        row.mothe = count.other;
    }
    Report report{"SCapplcant", std::move(last)};
    report.set("sdate", dates.first).set("fdate", dates.last);
    return report;
}

} // namespace talvs::outside
