/*
 * Prepares the printed reports of a pay cycle. The three worksheet prints share one path:
 * sheetLines joins and sorts the lines, worksheet adds the dates and batch number, and the callers
 * differ in layout and in the order within an employee. The other reports query their own tables
 * and hand the rows to a layout. Sorting relies on stable sorts applied from the least to the most
 * important key.
 */
#include "timecards/reports.h"

#include "assignments/schedule_cards.h"
#include "data/clients.h"
#include "data/employees.h"
#include "timecards/cycle.h"
#include "timecards/overtime.h"

namespace talvs::timecards {
namespace {

/// A worksheet line as it is printed (`wktimsh`).
struct SheetLine : Empltrns {
    DERIVED_RECORD(SheetLine, Empltrns);
    COLUMN(name, Text<40>); // the client's, as is the location
    COLUMN(location, Text<25>);
};

/// By client and employee, and within them by `last`.
std::vector<SheetLine> sheetLines(const Database& db, const Order& last)
{
    const auto clients =
        db.from(arcustmr).only({&Arcustmr::number, &Arcustmr::name, &Arcustmr::location}).byKey(&Arcustmr::number);
    // Fetched only for the mail column, which replaces the one that the line has carried since it
    // was generated, and to leave out lines without an employee on file.
    const auto employees = db.from(premploy)
                               .where(db.from(empltrns).holds(&Empltrns::employee, &Premploy::emp_number))
                               .only({&Premploy::emp_number, &Premploy::mail})
                               .byKey(&Premploy::emp_number);

    std::vector<SheetLine> lines;
    db.from(empltrns).orderBy(last).each([&](const Empltrns& line) {
        const auto client = clients.find(line.number);
        const auto employee = employees.find(line.employee);
        if (client == clients.end() || employee == employees.end())
            return;
        SheetLine& printed = lines.emplace_back(SheetLine{line, client->second.name, client->second.location});
        printed.mail = employee->second.mail;
    });
    // Stable, so lines of the same client and employee stay in the order that `last` gave them in
    // the query.
    std::ranges::stable_sort(lines, {}, [](const SheetLine& line) { return std::tie(line.name, line.emplname); });
    return lines;
}

Order latestWeekFirst()
{
    return {descending(&Empltrns::wkenddate), descending(&Empltrns::transcode), rowId()};
}

Report withCycle(Report report, const Database& db)
{
    const PayDates dates = savedPayDates(db);
    return report.set("cc_wkend", dates.weekEnding).set("cc_check", dates.checkDate);
}

Report worksheet(const char* layout, const Database& db, SortBy sort, Date today, const Order& last)
{
    std::vector<SheetLine> lines = sheetLines(db, last);
    // Taken before the sort by employee, so it is the week of the first line in client order. An
    // empty worksheet gives a default date.
    const Date weekEnding = lines.empty() ? Date() : lines.front().wkenddate;
    // The lines are already by client, so this second stable sort gives employee order with each
    // employee's lines still grouped by client.
    if (sort == SortBy::EmployeeName)
        std::ranges::stable_sort(lines, {}, &SheetLine::emplname);
    return withCycle({layout, std::move(lines)}, db)
        .set("mm_wendate", weekEnding)
        .set("mm_batdate", today)
        .set("mm_bnumber", batchNumber(today));
}

} // namespace

Report blankWorksheet(const Database& db, SortBy sort, Date today)
{
    return worksheet("wktimsh", db, sort, today, latestWeekFirst());
}

Report generatedWorksheet(const Database& db, SortBy sort, Date today)
{
    Order byDay = latestWeekFirst();
    // Put ahead of the other keys so that the day lines of a schedule run from 1 upwards. The
    // batch number is text, and its numeric value is compared so that 10 comes after 9, not after
    // 1.
    byDay.insert(byDay.begin(), val(col(&Empltrns::batchnbr)));
    // Sets the week ending again, this time from the saved pay dates instead of the first line, so
    // it is filled in even if no lines were generated.
    return worksheet("wktimsh", db, sort, today, byDay).set("mm_wendate", savedPayDates(db).weekEnding);
}

Report timeSheet(const Database& db, SortBy sort, Date today)
{
    return worksheet(sort == SortBy::ClientName ? "wktimsh2" : "wktimsh3", db, sort, today, latestWeekFirst());
}

Report newTimecards(const Database& db, Date weekEnding)
{
    // With a week ending on the 10th, assignments that start up to and including the 17th get a
    // card.
    constexpr int daysAhead = 7;
    const auto confirmed = db.from(prassign)
                               .where(&Prassign::emp_status, status::confirmed)
                               .where(col(&Prassign::startdate) <= weekEnding + daysAhead);
    return assignments::scheduleCards(db, confirmed.all()).useStandardLayout();
}

Report qualifyingTransactions(const Database& db, SortBy sort)
{
    // Posting sets prprocess on placement fees at once, so they do not appear here.
    const auto unpaid = db.from(postempt).where(!col(&Postempt::prprocess));
    return withCycle({"prqual", unpaid.orderBy(postedCards().order(sort)).all()}, db).set("templ", getetot(db));
}

Report overtimeSummary(const Database& db, const CardTable& cards, const std::string& employee)
{
    std::vector<TimecardLine> lines;
    // The lines may come from either table, and just their common TimecardLine part is copied, so
    // one list type and one layout serve both.
    workedLines(db, cards, employee).eachRecord([&](const Record& line) {
        lines.push_back(static_cast<const TimecardLine&>(line));
    });
    return {"SHOWOTDT", std::move(lines)};
}

} // namespace talvs::timecards
