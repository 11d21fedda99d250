/*
 * Fills in the office side of the sample agency, working from people, placements and payees that
 * are already on file. The steps share one Founding: they query its database for the rows they
 * build on, draw dates, times and wording from its generator, and write new rows, or files under
 * the Documents folder. fillOfficeDiary at the end runs them in turn. Because the draws come from
 * a single seeded generator, adding, dropping or moving one changes what later draws give.
 */
#include "sample/diary.h"

#include "benefits/calculation.h"
#include "benefits/saved_settings.h"
#include "callbacks/tables.h"
#include "data/assignments.h"
#include "data/contacts.h"
#include "data/direct_deposit.h"
#include "data/employees.h"
#include "data/payables.h"
#include "directdeposit/paycards.h"
#include "documents/merge_notes.h"
#include "documents/results.h"
#include "payables/tables.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "sample/back_office.h"
#include "sample/company.h"

namespace talvs::sample {
namespace {

/// Everyone in the office who keeps a diary; the sample's own administrator when no user is on file.
std::vector<std::string> staffInitials(const Founding& founding)
{
    std::vector<std::string> initials;
    // Users with blank initials get no diary. Duplicates are not removed, so two users who share
    // initials give two diaries under the same ones.
    for (const Datadict& user : founding.users)
        if (!isBlank(user.intial))
            initials.push_back(user.intial);
    if (initials.empty())
        initials.push_back(administratorInitials);
    return initials;
}

/// An hour of the day as the diary keeps it: "09" for nine in the morning, "02" for two in the afternoon.
std::string twelveHour(int hour)
{
    // Only hours above 12 are shifted, so noon stays "12" and 13 becomes "01". The half of the day
    // is stored apart, from the 24-hour value.
    const int shown = hour > 12 ? hour - 12 : hour;
    return (shown < 10 ? "0" : "") + std::to_string(shown);
}

/// The appointments and tasks of each user in the weeks around today, some tasks already done.
void addDiary(Founding& founding)
{
    constexpr std::array appointments{
        "INTERVIEW: WAREHOUSE APPLICANTS", "VISIT A CLIENT'S NEW SITE", "STAFF MEETING",
        "SAFETY TRAINING, NEW HIRES",      "LUNCH WITH A PROSPECT",     "REVIEW OPEN ORDERS"};
    constexpr std::array tasks{"CALL BACK LATE TIMECARDS", "MAIL W4 FORMS TO NEW HIRES", "CHECK I9 EXPIRATIONS",
                               "ORDER SAFETY VESTS",       "UPDATE CLIENT RATES",        "FILE DRUG SCREEN RESULTS"};
    Inventor& invent = founding.invent;
    for (const std::string& initials : staffInitials(founding)) {
        // The stride is drawn in the loop header, so a weekend day that is skipped still uses up a
        // draw.
        for (int day = -7; day <= 14; day += invent.between(1, 3)) {
            const Date date = founding.today + day;
            if (date.weekday() == Weekday::Saturday || date.weekday() == Weekday::Sunday)
                continue;
            // A start of 16 at half past runs from "04:30" to "05:30". ampm describes the start
            // alone: 11 gives "11:00" with "A" and an end of "12:00".
            const int hour = invent.between(8, 16);
            const std::string minutes = invent.chance(50) ? ":00" : ":30";
            founding.db.insert(apptstaf, {.date = date,
                                          .intial = initials,
                                          .starthr = twelveHour(hour) + minutes,
                                          .ampm = hour >= 12 ? "P" : "A",
                                          .endhr = twelveHour(hour + 1) + minutes,
                                          .comment = invent.oneOf(appointments)});
            // Tasks from today on stay open. The day is tested first, so the 70 percent draw is
            // taken for past days only.
            founding.db.insert(taskstaf, {.date = date,
                                          .intial = initials,
                                          .comment = invent.oneOf(tasks),
                                          .done = day < 0 && invent.chance(70)});
        }
    }
}

/// The day itself on a weekday, or the nearest weekday in the direction given (1 or -1).
Date workday(Date day, int direction)
{
    // From a Sunday, -1 goes back two days to Friday and 1 goes on to Monday. A direction of 0
    // would never leave the weekend, and the loop would not end.
    while (day.weekday() == Weekday::Saturday || day.weekday() == Weekday::Sunday)
        day += direction;
    return day;
}

/// A call to each vendor, with a date to call again.
void addPayeeCallbacks(Founding& founding)
{
    for (const std::string& vendor : vendorNames()) {
        // The result is taken with value(), so each vendor name must already have its row in
        // apcustmr.
        const Apcustmr payee = founding.db.find(apcustmr, &Apcustmr::name, vendor).value();
        // Rounding backward keeps the call in the past, and the callback below rounds forward to
        // stay in the future. If ten days ago was a Sunday, the call moves to the Friday twelve
        // days ago.
        const DateTime moment =
            founding.invent.duringOfficeHours(workday(founding.today - founding.invent.between(1, 10), -1));
        founding.db.insert(apcontac, {.number = payee.number,
                                      .date = moment.date(),
                                      .ctime = moment.text("HH:mm:ss"),
                                      .action = "Asked for a statement of the account.",
                                      .intial = founding.someUser().intial,
                                      .callback = workday(founding.today + founding.invent.between(1, 14), 1),
                                      .g_p = true});
    }
}

/// Calls to some of the people at work, each with a day to call them again.
void addEmployeeCallbacks(Founding& founding)
{
    constexpr std::array notes{"Asked about more hours next week.", "Will bring in the signed safety sheet.",
                               "Wants to know about the day shift.", "Left a message about the new assignment."};
    const Database& db = founding.db;
    std::vector<Prcontac> contacts;
    // This goes through placements, not people, so somebody with two of them has two chances of a
    // call.
    for (const Prassign& placed : db.from(prassign).where(&Prassign::emp_status, "CON").orderBy({}).all()) {
        if (!founding.invent.chance(30))
            continue;
        const DateTime moment =
            founding.invent.duringOfficeHours(workday(founding.today - founding.invent.between(1, 5), -1));
        Prcontac contact =
            employeeContact(placed.emp_number, moment, founding.someUser().intial, founding.invent.oneOf(notes));
        // The first contact is due today, whatever the weekday, so there is a call to make today
        // if any contact was made. The rest fall one to seven days ahead, or on the Monday after.
        contact.callback =
            contacts.empty() ? founding.today : workday(founding.today + founding.invent.between(1, 7), 1);
        contacts.push_back(std::move(contact));
    }
    db.insertAll(prcontac, contacts);
}

/// Vacation and sick hours earned on every hour worked, as the accrual screens calculate them.
void accrueBenefits(Founding& founding)
{
    benefits::AccrualSettings settings;
    settings.hrs1stday = 40;
    settings.earned1 = 1;
    settings.reached1 = 9999;
    settings.then1 = false;
    settings.hrstorequal = 0;
    for (const benefits::Kind kind : {benefits::Kind::Vacation, benefits::Kind::SickPay}) {
        benefits::saveSettings(founding.db, kind, settings);
        benefits::calculate(founding.db, {kind, benefits::Reach::Everyone, {}}, settings, founding.today);
    }
}

/// A few people at work who have no bank account are paid on cards; the cards of all but the last have gone out.
void issuePaycards(Founding& founding)
{
    const Database& db = founding.db;
    // Somebody with several placements counts once here.
    const auto atWork = db.from(prassign).where(&Prassign::emp_status, "CON").distinct(&Prassign::emp_number);
    std::vector<Premploy> holders = db.from(premploy)
                                        .where(col(&Premploy::emp_number).in(atWork))
                                        .where(!col(&Premploy::emp_pay))
                                        .orderBy({&Premploy::emp_name})
                                        .limit(3)
                                        .all();
    // The bank columns and the add_emp_info row belong together; in one transaction, a failure
    // part way leaves no holder with just one of them.
    db.transaction([&] {
        for (Premploy& holder : holders) {
            const BankAccount card = founding.invent.bankAccount();
            holder.accttype = accounttype::checking;
            holder.bankname = "PAYCARD - " + card.bank;
            holder.trnum = card.routing;
            holder.trcheck = card.checkDigit;
            holder.bankacct = card.number;
            // The columns written are the five listed. emp_pay is not among them, so it stays
            // false for card holders.
            db.update(
                premploy, holder,
                {&Premploy::accttype, &Premploy::bankname, &Premploy::trnum, &Premploy::trcheck, &Premploy::bankacct});
            AddEmpInfo facts = extraFacts(db, holder.emp_number);
            facts.emp_number = holder.emp_number;
            facts.log1 = true;
            // A rowId of 0 is taken as no row on file yet. The number is set beforehand so that a
            // new row belongs to the holder.
            if (facts.rowId == 0)
                db.insert(add_emp_info, facts);
            else
                db.update(add_emp_info, facts);
        }
    });
    std::vector<std::string> sent;
    for (const directdeposit::CardHolder& holder : directdeposit::unsentHolders(db))
        sent.push_back(holder.emp_number);
    // The last holder stays unsent: of three, two are marked. The test is needed because pop_back
    // on an empty vector is undefined.
    if (!sent.empty())
        sent.pop_back();
    directdeposit::markSent(db, sent, founding.today - 7);
}

/// Queries that the office runs often, saved where every workstation finds them.
void saveQueries(const std::filesystem::path& folder)
{
    makeFolder(folder);
    // sdate and fdate stay as names in the text; nothing here gives them a value.
    documents::writeSavedQuery(folder / "Billed by client.sql",
                               {.fields = "number, c_name, sum(amount) AS billed",
                                .groupBy = "number, c_name",
                                .orderBy = "billed DESC",
                                .tables = "artrans",
                                .where = "transcode = \"500\" and transdate >= sdate and transdate <= fdate",
                                .outputTo = "billed"});
    documents::writeSavedQuery(folder / "Hours by employee.sql",
                               {.fields = "employee, sum(units) AS hours, sum(units * payrate) AS pay",
                                .groupBy = "employee",
                                .orderBy = "hours DESC",
                                .tables = "postback",
                                .where = "wkenddate >= sdate and wkenddate <= fdate",
                                .outputTo = "hours"});
    documents::writeSavedQuery(folder / "Employees by city.sql",
                               {.fields = "emp_number AS ssn, emp_name, emp_city, emp_phone",
                                .orderBy = "emp_city, emp_name",
                                .tables = "premploy",
                                .outputTo = "bycity"});
}

/// The letter to everyone at work about the holidays: its data set, and a note on each one's contact log.
void mergeHolidayLetter(Founding& founding, const std::filesystem::path& folder)
{
    const Database& db = founding.db;
    std::vector<std::vector<Value>> rows;
    // The values follow the order of the columns declared below, so the two lists have to change
    // together.
    for (const Prassign& placed : db.from(prassign).where(&Prassign::emp_status, "CON").all())
        rows.push_back({true, placed.emp_number, employeeName(db, placed.emp_number)});
    if (rows.empty())
        return;
    const ResultFile letters = ResultFile::create(folder / "holiday_letter.mrg",
                                                  {{.name = "ok", .kind = Kind::Flag},
                                                   {.name = "ssn", .kind = Kind::Text, .width = 9},
                                                   {.name = "emp_name", .kind = Kind::Text, .width = 40}},
                                                  rows);
    documents::addMergeNotes(db, letters, documents::NoteKind::Employee,
                             {"Holiday schedule letter",
                              {},
                              founding.someUser().intial,
                              founding.invent.duringOfficeHours(founding.today - 3)});
}

} // namespace

void fillOfficeDiary(Founding& founding)
{
    addDiary(founding);
    addPayeeCallbacks(founding);
    addEmployeeCallbacks(founding);
    accrueBenefits(founding);
    issuePaycards(founding);
    const std::filesystem::path documentsFolder = founding.db.directory() / "Documents";
    // Comes before the letter, which is written straight into the parent of this folder without
    // making it.
    saveQueries(documentsFolder / "Queries");
    mergeHolidayLetter(founding, documentsFolder);
}

} // namespace talvs::sample
