/*
 * Finds available employees for a kind of work by searching the notes of their contacts. The
 * functions form a chain: periodContacts reads the rows, markSoughtWork sets cqual on them in
 * memory, and availabilityList keeps the marked ones. Without the marking step the list is empty,
 * as a freshly read contact has no mark.
 */
#include "reports/availability.h"

#include "data/contacts.h"
#include "data/employees.h"
#include "data/skill_screens.h"
#include "data/statuses.h"
#include "platform/core/text.h"
#include "reports/frame.h"

namespace talvs::reports {

std::vector<Econtac> periodContacts(const Database& db, DateRange dates)
{
    std::vector<Output> outputs;
    // A column that Prcontac also has is read from prcontac and any other from premploy, so a
    // column of a third table would need a case here. cqual is left out because it is worked out
    // later.
    for (const ColumnInfo& column : recordType<Econtac>().columns()) {
        if (column.name != "cqual")
            outputs.push_back({column.name, col(recordType<Prcontac>().find(column.name) ? "prcontac." + column.name
                                                                                         : "premploy." + column.name)});
    }
    return selectRows<Econtac>(db.from(prcontac)
                                   .join(premploy, col(&Premploy::emp_number) == col(&Prcontac::emp_number))
                                   .where(col(&Prcontac::con_date).within(dates))
                                   .orderBy({&Premploy::emp_name, &Prcontac::con_date, &Prcontac::con_time}),
                               outputs);
}

void markSoughtWork(const Database& db, std::vector<Econtac>& contacts, const CodeSet& ticked, Progress& progress)
{
    // The sought words: the titles of the ticked screens as stored, so that only their upper-case letters can match.
    std::vector<std::string> sought;
    for (const Jskill& screen : db.from(jskill).orderBy({&Jskill::wskill}).all()) {
        const std::string title = trimmed(screen.title);
        // An empty title is dropped because any text contains the empty word, which would mark all
        // contacts.
        if (ticked.contains(trimmed(screen.wskill)) && !title.empty())
            sought.push_back(title);
    }
    if (ticked.contains("1"))
        sought.emplace_back("CLERICAL");
    if (ticked.contains("2"))
        sought.emplace_back("INDUSTRIAL");

    progress.phase("Show Report -- Phase I: {done} of {steps}", contacts.size());
    for (Econtac& contact : contacts) {
        progress.step();
        const std::string notes = upper(contact.notes);
        // The mark is assigned afresh, so the same contacts can be marked again for other ticks. A
        // title WELD matches the note "Welding experience"; with nothing sought, no contact is
        // marked.
        contact.cqual = std::ranges::any_of(sought, [&](const std::string& word) { return contains(notes, word); });
    }
}

Report availabilityList(std::vector<Econtac> contacts, DateRange dates)
{
    return Report{"contact", std::move(contacts)}
        .where(col(&Econtac::con_date).within(dates) && col(&Econtac::emp_status) == status::available &&
               col(&Econtac::cqual) == true)
        .set("sdate", dates.first)
        .set("fdate", dates.last);
}

} // namespace talvs::reports
