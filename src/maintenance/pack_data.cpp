#include "maintenance/pack_data.h"

#include "data/assignments.h"
#include "data/contacts.h"
#include "data/skills.h"
#include "data/timecards.h"
#include "platform/store/query.h"

namespace talvs::maintenance {
const std::vector<DatedPurge>& datedPurges()
{
    static const std::vector<DatedPurge> purges{
        {"Timecards", &postback, &Postempt::batchdate, col(&Postempt::batchdate).empty(),
         [](Date cutoff) { return !col(&Postempt::batchdate).empty() && col(&Postempt::batchdate) < cutoff; },
         "The following cards have no batch date?", "Posted Timecard Transactions",
         "Timecard history file was not found in the list?", "Timecard history file was not able to be locked?"},
        {"Assignments", &prassign, &Prassign::startdate,
         col(&Prassign::startdate).empty() && col(&Prassign::emp_status) == "CON",
         [](Date cutoff) {
             return !col(&Prassign::startdate).empty() && col(&Prassign::startdate) < cutoff &&
                    col(&Prassign::emp_status) != "CON";
         },
         "The following cards have no startdate or still Confirmed?", "Employee Assignments",
         "Employee Assignments file was not found in the list?",
         "Employee Assignments file was not able to be locked?"},
        {"Emp Contacts", &prcontac, &Prcontac::con_date, col(&Prcontac::con_date).empty(),
         [](Date cutoff) { return !col(&Prcontac::con_date).empty() && col(&Prcontac::con_date) < cutoff; },
         "The following cards have no date?", "Employee Contacts", "Employee contacts file was not found in the list?",
         "Employee contacts file was not able to be locked?"},
        {"Client Contacts", &arcontac, &Arcontac::date, col(&Arcontac::date).empty(),
         [](Date cutoff) { return !col(&Arcontac::date).empty() && col(&Arcontac::date) < cutoff; },
         "The following cards have no date?", "Client Contacts", "Client contacts file was not found in the list?",
         "Client contacts file was not able to be locked?"},
    };
    return purges;
}

Date proposedCutoff(Date today)
{
    return Date(today.year() - 1, 1, 1);
}

std::int64_t undated(const Database& db, const DatedPurge& purge)
{
    return AnyQuery(db, {.table = purge.table, .filter = col(purge.date).empty()}).count();
}

std::int64_t purge(const Database& db, const DatedPurge& purge, Date cutoff)
{
    std::int64_t gone = 0;
    db.transaction([&] { gone = AnyQuery(db, {.table = purge.table, .filter = purge.goes(cutoff)}).remove(); });
    return gone;
}

std::int64_t uniquePallskill(const Database& db)
{
    std::int64_t gone = 0;
    db.transaction([&] {
        std::set<std::string> seen;
        std::vector<Value> extra;
        // Ties in an order fall to the row id, so the first of each number comes first.
        db.from(pallskill)
            .orderBy({&Pallskill::emp_number})
            .only({&Pallskill::emp_number})
            .each([&](const Pallskill& row) {
                if (!seen.insert(row.emp_number).second)
                    extra.emplace_back(row.rowId);
            });
        if (!extra.empty())
            gone = db.from(pallskill).where(rowId().in(extra)).remove();
    });
    return gone;
}

} // namespace talvs::maintenance
