/*
 * Drives the screen on which one order's search criteria are edited, printed and searched with.
 * Opening it first makes sure of the criteria rows, then binds each cursor to its table by the
 * same job number, and the pages edit through these cursors. A search works from the job number
 * alone, not from the cursors, and ends in accept(). Adding and erasing touch one list or custom
 * screen at a time.
 */
#include "matching/forms/criteria_form.h"

#include "data/skill_rows.h"
#include "data/statuses.h"
#include "joborders/orders.h"
#include "matching/criteria_reports.h"
#include "matching/search.h"
#include "platform/core/text.h"
#include "shell/filters.h"
#include "shell/locators.h"

namespace talvs::matching {

namespace {

/// The job number, once the order is known to have the two criteria rows that the pages are bound to.
std::string withCriteriaRows(const Database& db, const std::string& jobno)
{
    // Called from the initialiser of `jobno_`, the first member, so this runs before any cursor is
    // opened on those rows.
    joborders::prepareCriteria(db, jobno);
    return jobno;
}

} // namespace

CriteriaForm::CriteriaForm(Workstation& station, const screens::JobSearchArgs& job)
    : Screen(station, joined({trimmed(job.client), trimmed(job.title), trimmed(job.jobno)}, "  --  ")),
      jobno_(withCriteriaRows(db(), job.jobno)),
      order_(*this, joborder, {}, col(&Joborder::jobno) == jobno_),
      fixed_(*this, cquery, {}, col(&Cquery::jobno) == jobno_),
      switches_(*this, jresume, {}, col(&Jresume::jobno) == jobno_),
      screens_(*this, jquery, {}, col(&Jquery::jobno) == jobno_),
      tests_(*this, jsoft, {}, col(&Jsoft::jobno) == jobno_),
      optionalSkills_(*this, jtitle, {}, col(&Jtitle::jobno) == jobno_),
      locations_(*this, jcity, {}, col(&Jcity::jobno) == jobno_)
{
    // The custom screens' tab carries the title of the one on view; without one, a symbol keeps the tab in sight.
    setContents(Pages{{"Industrial", industrialPage()},
                      {"Clerical", clericalPage()},
                      {.caption = [this] { return trimmed(screens_->title); },
                       .contents = customPage(),
                       .tip = "User Defined Skills"},
                      {"Resume", resumePage()},
                      {"Misc", miscPage()}});
}

Item CriteriaForm::pageCommands()
{
    return Row{Button{"Search", [this] { search({status::available}); }}
                   .primary()
                   .tip("Propose the available employees who meet the criteria")
                   .onRightClick("choose the statuses to search", [this] { search(getsrsta(*this)); }),
               CloseButton{}};
}

Item CriteriaForm::listButtons(AnyCursor& rows, const NameList::Columns& columns, NamePicker pick)
{
    const auto add = [this, &rows, columns, pick] {
        const std::string name = trimmed(pick(db()).value_or(""));
        if (name.empty())
            return;
        // The name is added through NameList, not the cursor, so the cursor is requeried and then
        // moved to the new row. A cancelled pick or a blank name leaves everything alone.
        NameList(db(), columns, jobno_).add(name);
        rows.requery();
        rows.find(trimmed(col(columns.name)) == name);
    };
    return Row{Button{"Add", add}, Button{"Del", [this, &rows] { erase(rows, rows); }}.needsRow(rows)};
}

void CriteriaForm::search(const std::set<std::string>& statusCodes)
{
    unlockRows();
    {
        // The inner block takes the progress window away before accept() is reached.
        ProgressWindow progress;
        srchstart(db(), jobno_, statusCodes, today(), progress);
    }
    accept();
}

void CriteriaForm::printCriteria()
{
    const PrintTarget target = askPrintTarget();
    const std::vector<Report> reports = criteriaReports(db(), jobno_);
    if (!target.isPrinter()) {
        printTo(target, reports);
        return;
    }
    // A printer is asked about each layout, so that the empty ones can be left out.
    for (const Report& report : reports)
        printTo(target, report);
}

void CriteriaForm::addCustomScreen()
{
    const Pick type = locjobtype(*this);
    // No pick, or one of the two types that have fixed pages of their own, ends the command
    // quietly.
    if (!type || type->number == skill_type::clerical || type->number == skill_type::industrial)
        return;
    if (!addScreenCopy(db(), jquery, &Jquery::jobno, jobno_, type->number))
        throw Refusal("That skill screen has been erased.");
    // Brings the copied screen into the cursor and makes it the one on view.
    screens_.requery();
    screens_.find(col(&Jquery::wskill) == type->number);
}

bool CriteriaForm::erase(AnyCursor& rows, AnyCursor& guard)
{
    // Declared outside the try block so that the lock lasts through the question and the removal.
    // The guard may be a row of another table: the custom page holds the order while it erases a
    // screen.
    Lock held;
    try {
        held = db().lockRow(*guard.table(), guard.key());
    } catch (const InUse&) {
        throw Refusal("This query record could not be locked!!!?", "Record Not Erased?");
    }
    if (!askYesNo("Are your sure you want to erase this record?", "Erase a record?"))
        return false;
    rows.remove();
    return true;
}

} // namespace talvs::matching
