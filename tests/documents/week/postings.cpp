// The postings of the documents area that a user can press: each is interrupted and killed at every write by the
// nothing-lost tests, and pressed on its screen.
#include "week/nothing_lost/postings.h"

#include "data/assignments.h"
#include "data/employees.h"
#include "data/job_orders.h"
#include "documents/merge_notes.h"
#include "documents/messages.h"
#include "shell/screens/documents.h"

namespace talvs::nothing_lost {
namespace {

/// A mail-merge data set of the agency's first employees, all ticked.
screens::CurrentResult tickedEmployees(const Database& db)
{
    std::vector<std::vector<Value>> rows;
    db.from(premploy).limit(3).each([&](const Premploy& employee) {
        rows.push_back({true, employee.emp_number, employee.emp_name});
    });
    // The process number in the folder's name keeps test processes that run side by side out of
    // each other's files. Within one process every call names the same file.
    const auto folder = std::filesystem::temp_directory_path() / ("merge notes " + std::to_string(getpid()));
    screens::CurrentResult current;
    current.result->emplace(ResultFile::create(folder / "qbeemploy.db",
                                               {{.name = "ok", .kind = Kind::Flag},
                                                {.name = "ssn", .kind = Kind::Text, .width = 9},
                                                {.name = "emp_name", .kind = Kind::Text, .width = 40}},
                                               rows));
    return current;
}

void addMergeNotes(Clerk& clerk)
{
    // The data set is kept in a local variable because the call below works on the result inside
    // it. The first star follows the pointer, the second opens what it holds.
    const screens::CurrentResult current = tickedEmployees(clerk.db());
    documents::addMergeNotes(clerk.db(), **current.result, documents::NoteKind::Employee,
                             {"Spring letter", {}, "CLK", DateTime(wednesday, 9, 30)});
}

/// The first job order with people on it.
std::string offeredOrder(const Database& db)
{
    // Sorting by job number makes the answer repeatable: the preparation, the direct posting and
    // the screen must all mean the same order. At least one assignment has to exist, or value()
    // has nothing to return.
    return db.from(prassign).orderBy({&Prassign::jobno}).first().value().jobno;
}

/// Its people have e-mail addresses, complete cell phones and a carrier with a gateway.
void reachTheAssigned(Clerk& clerk)
{
    const Database& db = clerk.db();
    for (const Prassign& assignment : db.from(prassign).where(&Prassign::jobno, offeredOrder(db)).all()) {
        const std::string number = assignment.emp_number;
        // The phone ends in the last four digits of the employee number, so 000000123 gets
        // (814)555-0123. A number shorter than four characters would make substr throw.
        db.from(premploy)
            .where(&Premploy::emp_number, number)
            .update({{&Premploy::email, "e" + number + "@example.com"},
                     {&Premploy::phone2, "(814)555-" + number.substr(number.size() - 4)}});
        AddEmpInfo facts = extraFacts(db, number);
        facts.text2 = "AT&T";
        // A row number of 0 means that nothing is stored for this employee yet, so the facts are
        // inserted; otherwise the stored row is updated.
        if (facts.rowId == 0)
            db.insert(add_emp_info, facts);
        else
            db.update(add_emp_info, facts);
    }
}

void offerJob(Clerk& clerk, documents::Channel channel)
{
    const Database& db = clerk.db();
    const Joborder order = db.find(joborder, &Joborder::jobno, offeredOrder(db)).value();
    // The channel picks the list and is also passed on to logOffer, so the rows and the kind of
    // offer logged cannot disagree.
    const documents::OfferList rows = channel == documents::Channel::Email ? documents::emailOfferList(db, order.jobno)
                                                                           : documents::textOfferList(db, order.jobno);
    // The subject, Work, is the one that offerWay types on the screen. Change both together.
    documents::logOffer(db, channel, rows,
                        {order.title, order.jobno, "Subject:Work\rBody:", "CLK", DateTime(wednesday, 9, 30)});
}

/// The job order's offer list, sent with a subject.
Way offerWay(ScreenKey<std::string> list)
{
    // The list's key is captured by value because the lambda is called after this function has
    // returned, when its parameter is gone.
    return {{},
            {"Send To Outlook"},
            {"Send", "Close"},
            [list](const Database& db) { return ScreenCall::to(list, offeredOrder(db), {}); },
            [](Driver& ui) { ui.type("SUBJECT", "Work"); }};
}

const AreaPostings documentsPostings{[] {
    // Both job offers prepare with reachTheAssigned. What that step changes in premploy and
    // add_emp_info is not among the tables listed under writes, which name only what the posting
    // itself touches.
    return std::vector<Posting>{
        {.name = "MergeNotes",
         .press = addMergeNotes,
         .way = {{},
                 {},
                 {"Create Employee MSG", "OK", "OK", "Cancel"},
                 [](const Database& db) {
                     // The screen gets a set made from the database it is opened on, with all rows
                     // ticked as in the direct posting.
                     const screens::CurrentResult current = tickedEmployees(db);
                     return ScreenCall::to(screens::mailgrid, current, {});
                 }},
         .writes = {"prcontac"}},
        {.name = "JobOfferEmail",
         .preparation = {reachTheAssigned},
         .press = [](Clerk& clerk) { offerJob(clerk, documents::Channel::Email); },
         .way = offerWay(screens::email_job_list),
         .writes = {"prcontac", "prassign"}},
        {.name = "JobOfferText",
         .preparation = {reachTheAssigned},
         .press = [](Clerk& clerk) { offerJob(clerk, documents::Channel::Text); },
         .way = offerWay(screens::text_job_list),
         .writes = {"prcontac", "prassign"}},
    };
}};

} // namespace
} // namespace talvs::nothing_lost
