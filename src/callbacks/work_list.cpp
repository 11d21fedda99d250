/*
 * Gathers the callback work list with two queries, one over the client contact log and one over
 * the employee log, and appends both results to one vector of Callback rows. The two small helpers
 * compare initials and tell client numbers by their length.
 */
#include "callbacks/work_list.h"

#include "data/contacts.h"
#include "data/employees.h"
#include "platform/core/text.h"
#include "reports/frame.h"

#include <algorithm>

namespace talvs::callbacks {

using reports::out;

std::vector<Callback> reloaddata(const Database& db)
{
    std::vector<Callback> rows;
    // Output names have to be fields of Callback, so columns called otherwise are renamed, such as
    // cphone1 to "phone". Contacts with an empty callback date are filtered out.
    reports::copyOutputs(db.from(arcontac)
                             .join(arcustmr, col(&Arcustmr::number) == col(&Arcontac::number))
                             .where(!col(&Arcontac::callback).empty())
                             .orderBy({&Arcustmr::name, &Arcontac::callback, &Arcontac::date}),
                         {out(&Arcustmr::cname1), out("phone", &Arcustmr::cphone1), out("cname2", &Arcustmr::bname),
                          out("phone2", &Arcustmr::bphone), out(&Arcontac::date), out(&Arcustmr::number),
                          out(&Arcustmr::name), out(&Arcontac::callback), out(&Arcontac::action),
                          out(&Arcontac::intial)},
                         recordType<Callback>(), [&]() -> Record& {
                             // The flag is set here because no output column supplies it. The
                             // reference serves only for the row being filled, as the next
                             // emplace_back() may move the vector's storage.
                             Callback& row = rows.emplace_back();
                             row.wasclient = true;
                             return row;
                         });
    // Employee rows get neither cname1 nor cname2, and wasclient keeps its default.
    reports::copyOutputs(db.from(prcontac)
                             .join(premploy, col(&Premploy::emp_number) == col(&Prcontac::emp_number))
                             .where(!col(&Prcontac::callback).empty())
                             .orderBy({&Premploy::emp_name, &Prcontac::callback, &Prcontac::con_date}),
                         {out("phone", &Premploy::emp_phone), out("phone2", &Premploy::emp_aphone),
                          out("date", &Prcontac::con_date), out("number", &Premploy::emp_number),
                          out("name", &Premploy::emp_name), out(&Prcontac::callback), out("action", &Prcontac::notes),
                          out("intial", &Prcontac::intials)},
                         recordType<Callback>(), [&]() -> Record& { return rows.emplace_back(); });
    return rows;
}

bool initialsMatch(std::string_view initials, std::string_view staffer)
{
    return upper(trimmed(initials)) == upper(trimmed(staffer));
}

// Counts the characters that are not spaces, wherever they stand: "12345" padded to ten still
// gives 5, "1234" gives 4.
bool looksLikeClient(std::string_view number)
{
    return std::ranges::count_if(number, [](char c) { return c != ' '; }) == 5;
}

} // namespace talvs::callbacks
