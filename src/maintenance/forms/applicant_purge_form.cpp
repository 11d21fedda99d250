/*
 * Leads the clerk through a purge of applicants: paid flags, locks, confirmation, criteria,
 * deletion, then the printed and the displayed list. The order matters, since the flags are
 * rebuilt before anyone is selected, and the locks are held from before the first question until
 * the deletion is done. One vector of people runs through selection, deletion, the record of the
 * last purge, the report and the list, so they all speak of the same persons. Leaving at either
 * question deletes nobody.
 */
#include "maintenance/forms/applicant_purge_form.h"

#include "maintenance/applicant_purge.h"
#include "platform/forms/buttons.h"
#include "platform/forms/cursor.h"
#include "platform/forms/field.h"
#include "platform/forms/form.h"
#include "platform/forms/grid.h"
#include "platform/forms/layout.h"
#include "platform/forms/messages.h"
#include "platform/printing/report.h"

namespace talvs::maintenance {
namespace {

using C = screens::PurgeCriteria;

// The box is bound to the caller's integer by reference, so that integer must outlive the form it
// is shown in.
Field days(int& value, const char* name)
{
    return field(value).limit(7).characters(7).named(name);
}

/// The list of the people purged, until the user closes it.
void showPurged(const std::vector<PurgedPerson>& people)
{
    Form list("Employees Purged ");
    Cursor<PurgedPerson> rows{list};
    rows.assignRecords({people.begin(), people.end()});
    list.setContents(Column{
        Grid{rows,
             {column("Number", &PurgedPerson::emp_number), column("Name", &PurgedPerson::emp_name),
              column("SSN", &PurgedPerson::emp_socsec)}}
            .rows(16),
        Row{Stretch{}, Button{"Close", [&list] { list.accept(); }}},
    });
    list.setOpeningSize(560, 480);
    list.exec();
}

} // namespace

// The fields write into this function's own copy of the criteria, so the caller's values stay as
// they were even after Cancel.
std::optional<screens::PurgeCriteria> askPurgeCriteria(Workstation& /*station*/, screens::PurgeCriteria criteria)
{
    // Only the two buttons set `left`, and the form closes only once it is set. `dontdoit` then
    // tells Cancel from Continue.
    bool left = false;
    bool dontdoit = false;
    Form form("Purge Criteria");
    // Each rule is four cells of one table, so that the boxes line up: the tick, the condition, the days, the unit.
    Items rules{field(criteria.consta).caption("CON"), Label{"ALWAYS"}, Label{""}, Label{""}};
    // The pointers to members pick the tick and the day count out of `criteria`, so one lambda
    // builds every rule that has an age. CON has none and fills its row with empty labels.
    const auto rule = [&](const char* code, bool C::*ticked, int C::*age, const char* name, const char* condition) {
        for (Item cell : {Item(field(criteria.*ticked).caption(code)), Item(Label{condition}),
                          Item(days(criteria.*age, name)), Item(Label{"days old."})})
            rules.push_back(std::move(cell));
    };
    const auto startRule = [&](const char* code, bool C::*ticked, int C::*age, const char* name) {
        rule(code, ticked, age, name, "Unless startdate is older than");
    };
    // T/H and FIN are worded by the end date of the assignment, the other aged rules by its start
    // date.
    const auto endRule = [&](const char* code, bool C::*ticked, int C::*age, const char* name) {
        rule(code, ticked, age, name, "Unless enddate is older than");
    };
    startRule("ACC", &C::accsta, &C::accday, "accday");
    startRule("INT", &C::intsta, &C::intday, "intday");
    startRule("LPM", &C::lpmsta, &C::lpmday, "lpmday");
    startRule("PEN", &C::pensta, &C::penday, "penday");
    startRule("AVL", &C::avlsta, &C::avlday, "avlday");
    endRule("T/H", &C::thsta, &C::thday, "thday");
    endRule("FIN", &C::finsta, &C::finday, "finday");
    startRule("REJ", &C::rejsta, &C::rejday, "rejday");
    startRule("NER", &C::nersta, &C::nerday, "nerday");
    startRule("INA", &C::inasta, &C::inaday, "inaday");
    // These ticks carry no day count, unlike the rules in the table beside them.
    const auto own = [&](const char* code, bool C::*ticked) { return Item(field(criteria.*ticked).caption(code)); };
    form.setContents(Column{
        Row{Label{"Employee must be in the system for at least"}, days(criteria.purgedays, "purgedays"), Label{"days."},
            Stretch{}},
        Row{Label{"Do not purge if employee has a contact within the last"}, days(criteria.lastcon, "lastcon"),
            Label{"days."}, Stretch{}},
        Row{
            Column{
                Label{"KEEP EMPLOYEE IF HAS ASSIGNMENT:"}.bold(),
                Tiles{4, rules},
            },
            Column{
                Label{"OR GLOBAL"}.bold(),
                own("CON", &C::conemp),
                own("ACC", &C::accemp),
                own("INT", &C::intemp),
                own("LPM", &C::lpmemp),
                own("PEN", &C::penemp),
                own("AVL", &C::avlemp),
                own("T/H", &C::themp),
                own("FIN", &C::finemp),
                own("REJ", &C::rejemp),
                own("NER", &C::neremp),
                own("INA", &C::inaemp),
                Stretch{},
            },
        },
        field(criteria.waswork).caption("If employee was paid during the year do not delete:"),
        Row{Stretch{},
            Button{"Cancel",
                   [&] {
                       dontdoit = true;
                       // Set before the form is told to close, because the closing condition reads
                       // it.
                       left = true;
                       form.cancel();
                   }},
            Button{"Continue",
                   [&] {
                       left = true;
                       form.accept();
                   }}
                .primary()},
    });
    // The condition holds a reference to a local variable, which is sound because exec() returns
    // before this function does.
    form.closeOnlyIf([&left] { return left; });
    form.setWindowFlag(Qt::WindowCloseButtonHint, false);
    form.exec();
    // The result of exec() is not used; the flag set by the Cancel button decides.
    if (dontdoit)
        return std::nullopt;
    return criteria;
}

void purgeApplicants(Workstation& station)
{
    const Database db = station.db().asNewOwner();
    // The flags are rebuilt for everyone whom no other workstation holds. Whatever is held keeps the purge out too, and
    // its lock test says so; should the holder let go meanwhile, the locks let the rest be rebuilt.
    bool rebuilt = false;
    // Only InUse is absorbed here. Any other exception ends the purge before a lock is taken or a
    // question asked.
    try {
        rebuilt = rebuildPaidFlags(db);
    } catch (const InUse&) {
        // the whole table is held elsewhere: the lock test tells the clerk
    }
    // Taken before the questions, so the locks stay in place while the clerk thinks. If this
    // throws, nobody has been deleted, though the flags may already be rebuilt.
    std::vector<Lock> locks = lockForPurge(db);
    // Runs a second time only when the first pass threw or returned false, and still before the
    // candidates are chosen.
    if (!rebuilt)
        rebuildPaidFlags(db);
    // Answering no leaves the rebuilt flags in place; they are not undone.
    if (!confirm("Are your sure you want to purge the employee data?", "Purge Employee Data"))
        return;
    const std::optional<screens::PurgeCriteria> criteria = askPurgeCriteria(station, {});
    if (!criteria)
        return;
    std::vector<PurgedPerson> people = purgeCandidates(db, *criteria, station.today());
    purgePeople(db, people);
    // Called for an empty list as well, since it comes before the test for no records.
    writeLastDeleted(db.directory(), people);
    if (people.empty()) {
        complain("** There were no records purged!!!! **", "No Data to Purge");
        return;
    }
    // Sorted only now, so the deletion and the record of it had the order of the selection, while
    // the report and the list go by name. People of the same name keep their earlier order.
    std::ranges::stable_sort(people, {}, &PurgedPerson::emp_name);
    station.printTo(PrintTarget::printer(), Report("empdele2", Rows(people)));
    showPurged(people);
    if (showMessage({"Records Deleted.  Would you like to Pack the Data now?",
                     "Permanently Remove the Records!!",
                     Icon::Stop,
                     {"OK", "Cancel"}}) == 0) {
        // The locks are let go before the packing screen opens, so that it does not start while
        // this function still holds them. On the other paths they last until the function returns.
        locks.clear();
        station.open(screens::vpackdat);
    }
}

} // namespace talvs::maintenance
