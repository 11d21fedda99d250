/*
 * Drafts the follow-up calls for a job order and writes them to the contact log. proposeFollowUp
 * stores nothing itself, so its result can be altered before logFollowUp adds the rows.
 */
#include "joborders/follow_up.h"

#include "data/company.h"
#include "data/job_orders.h"
#include "platform/core/text.h"

namespace talvs::joborders {

FollowUp proposeFollowUp(const Database& db, const std::string& jobno, const std::string& title, Date startdate,
                         DateTime now, const std::string& initials)
{
    const Prclient company = readCompany(db);
    // A setting of zero or less means no call and gives an empty date.
    const auto after = [&](std::int64_t days) { return days > 0 ? startdate + static_cast<int>(days) : Date(); };
    FollowUp followUp{.jobno = jobno,
                      .contact = clientContact(clientOfJob(jobno), now, initials,
                                               trimmed(title) + "-" + trimmed(jobno) + "-Follow Up"),
                      .callbacks = {after(company.foldate1), after(company.foldate2), after(company.foldate3)}};
    followUp.contact.joborder = true;
    return followUp;
}

void logFollowUp(const Database& db, const FollowUp& followUp)
{
    std::vector<Arcontac> rows;
    for (const Date callback : followUp.callbacks) {
        // Callbacks of empty, 12 May and empty give two rows: one undated and one for 12 May.
        if (rows.empty() || !callback.empty())
            rows.emplace_back(followUp.contact).callback = callback;
    }
    db.insertAll(arcontac, rows);
}

} // namespace talvs::joborders
