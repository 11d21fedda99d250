/*
 * Turns the payroll checks of qualified new hires into negative invoice entries for the FICA payee
 * and lists them in a report. postHireCredits settles the dates first, gathers the checks within
 * them, removes the credits already posted for those dates and posts the new ones. The HireCredits
 * it returns carries the same rows, dates and batch number on to hireDisc.
 */
#include "quarterly/hire_credit.h"

#include "data/books.h"
#include "data/checks.h"
#include "data/company.h"
#include "data/employees.h"
#include "platform/store/query.h"

namespace talvs::quarterly {

namespace {

const Date firstAccepted{2010, 4, 1};
const Date exemptionStart{2010, 3, 19};
const Date exemptionEnd{2010, 12, 31};

// Both ends count: a check dated on eli_date or on end_date qualifies. A blank eli_date never
// does, while a blank end_date leaves the period open.
bool qualifies(const HireEmpInfo& info, Date checkDate)
{
    return info.eligible && !info.eli_date.empty() && info.eli_date <= checkDate &&
           (info.end_date.empty() || info.end_date >= checkDate);
}

} // namespace

// Apply this once, to the dates as asked: a range from April 1 comes back starting March 19, which
// a second call would refuse as too early.
DateRange exemptionRange(DateRange asked)
{
    if (asked.first < firstAccepted || asked.last > exemptionEnd)
        throw Refusal("Invalid Date Range", "Alert");
    if (asked.first == firstAccepted)
        asked.first = exemptionStart;
    return asked;
}

HireCredits postHireCredits(const Database& db, DateRange asked, std::int64_t batch, Date today)
{
    HireCredits credits{.batch = batch, .dates = exemptionRange(asked)};
    db.transaction([&] {
        const Prclient company = readCompany(db);
        credits.pfiap = company.pfiap;
        credits.pfiapn = company.pfiapn;
        const auto infos = db.from(hire_emp_info).byKey(&HireEmpInfo::emp_number);
        const auto people = db.from(premploy).byKey(&Premploy::emp_number);
        std::set<std::string> employees;
        db.from(prsnpsht)
            .where(col(&Check::snp_ckdate).within(credits.dates))
            .orderBy({&Check::snp_number, &Check::snp_ckdate})
            .each([&](const Check& check) {
                const auto info = infos.find(check.snp_number);
                if (info == infos.end() || !qualifies(info->second, check.snp_ckdate))
                    return;
                // A missing employee record only blanks the name; the check is still credited.
                const auto person = people.find(check.snp_number);
                credits.hire.push_back({.snp_ckdate = check.snp_ckdate,
                                        .snp_wkend = check.snp_wkend,
                                        .amount = check.snp_fica,
                                        .wages = check.taxableWages(),
                                        .snp_number = check.snp_number,
                                        .emp_name = person == people.end() ? std::string() : person->second.emp_name,
                                        .snp_check = check.snp_check,
                                        .ap_acct = company.pfiap,
                                        .exp_acct = company.popled,
                                        .eli_date = info->second.eli_date,
                                        .end_date = info->second.end_date});
                // A set, so that an employee with several checks counts once.
                employees.insert(check.snp_number);
            });
        credits.thecount = static_cast<std::int64_t>(employees.size());

        // A run over the same dates replaces the credits of the one before.
        Books books{today, {.invoice = batch, .text = hireActReference}};
        // The filter takes the adjusted dates, so a run from April 1 also clears credits dated
        // March 19 to 31.
        books.removePayables(db.from(aptrans)
                                 .where(&Aptrans::reference, std::string(hireActReference))
                                 .where(&Aptrans::transcode, std::string(apcode::invoice))
                                 .where(col(&Aptrans::transdate).within(credits.dates))
                                 .all());
        for (const Hire& credit : credits.hire) {
            // The sign turns here alone: 62.00 of FICA stays 62.00 in the list and is posted as
            // -62.00. The entry takes the check's date, by which a later run finds it.
            books.payable({.number = company.pfiap,
                           .c_name = company.pfiapn,
                           .transdate = credit.snp_ckdate,
                           .transcode = apcode::invoice,
                           .amount = -credit.amount,
                           .batchdate = today,
                           .lednum = company.popled,
                           .ledname = company.poplname});
        }
        books.write(db);
    });
    return credits;
}

// The dates shown are the adjusted ones, so a run asked from April 1 prints March 19.
Report hireDisc(const HireCredits& credits)
{
    return Report{"hire_disc", credits.hire}
        .set("thecount", credits.thecount)
        .set("sdate", credits.dates.first)
        .set("fdate", credits.dates.last)
        .set("batch", credits.batch)
        .set("pfiap", credits.pfiap)
        .set("pfiapn", credits.pfiapn);
}

} // namespace talvs::quarterly
