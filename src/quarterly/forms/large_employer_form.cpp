/*
 * Asks for an hours figure and shows the full-time equivalents worked out from it, month by month
 * and as an average. Nothing is worked out on opening: getData fills the grid and the average
 * together from one result, so the two agree.
 */
#include "quarterly/forms/large_employer_form.h"

#include "platform/core/text.h"

namespace talvs::quarterly {

LargeEmployerForm::LargeEmployerForm(Workstation& station) : Screen(station, "Large Employer Calculation")
{
    // The month is zero filled to two digits, so 3 shows as 03. The FTE box reads fte_ through its
    // lambda and needs no update of its own.
    setContents(Column{
        Label{"Each employee's hours of a month count up to the hours figure; the counted hours divided by it are the "
              "month's full-time equivalents."}
            .wrapped()
            .tone(Tone::Muted),
        // The hours figure has no bound of its own.
        Row{Fields{{"Hours", field(thehours_).withSign().blankZero().characters(10)}},
            Button{"Get Data", [this] { getData(); }}.primary(), Stretch{}},
        Grid{months_,
             {column("Year", &Largeemployer::theyear),
              column("Month", [](const Largeemployer& row) { return zeroFilled(row.themonth, 2); }).characters(6),
              column("Hours", &Largeemployer::thehours), column("FTE", &Largeemployer::fte)}}
            .unsorted()
            .rows(12)
            .whenEmpty("Press Get Data to work out the months."),
        Row{Stretch{}, Fields{{"FTE", shown([this] { return fte_; }).blankZero().characters(8)}}},
        Row{Stretch{}, CloseButton{}},
    });
    setOpeningSize(520, 0);
}

// Changing the hours figure leaves the old months on show until this runs again.
void LargeEmployerForm::getData()
{
    const FullTimeEquivalents result = largeEmployer(db(), thehours_);
    months_.assign(result.months);
    fte_ = result.average;
}

} // namespace talvs::quarterly
