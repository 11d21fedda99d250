// The ledger screens of the gallery: the layouts that a visit to each must print, and what is done in one, beyond
// pressing its buttons, to get the rest.
#include "shell/screens/ledger.h"
#include "week/gallery_errands.h"

namespace talvs {
namespace {

/// May against June so far, and the balance sheet at the day.
void printTheStatements(Driver& ui, Visitor& visitor)
{
    ui.type("Prior: From", "05/01/2026");
    ui.type("Prior To", "05/31/2026");
    ui.type("Current: From", "06/01/2026");
    ui.type("Current To", "06/17/2026");
    ui.keys("{Tab}");
    if (!ui.message().text.empty())
        ui.answer("OK");
    visitor.visit([&] { ui.click("Income Statement"); });
    visitor.visit([&] { ui.click("Balance Sheet"); });
}

/// Pay split between two expense accounts, paid from the bank; then the stored rows of the month are printed.
void keyJournalEntry(Driver& ui, Visitor&)
{
    ui.choose("Mode", "DEBIT");
    ui.rightClick("d1");
    ui.pick("TEMPORARY EMPLOYEE PAY");
    ui.type("da1", "120");
    ui.rightClick("d2");
    ui.pick("STAFF PAY");
    ui.type("da2", "80");
    ui.rightClick("c1");
    ui.pick("CHECKING ACCOUNT");
    ui.type("Debit Description", "PAY CORRECTION");
    ui.type("Credit Description", "FROM OPERATING ACCOUNT");
    ui.picture("mgjcre debit");
    ui.click("Post this Transaction");
    ui.answer("OK");
    ui.click("Print");
    ui.click("Screen");
    ui.click("OK");
}

void chooseSubjects(const SampleFacts&, Subjects& subjects)
{
    subjects.about(3, screens::stop, screens::stopy, screens::getstop, screens::newstop);
}

const AreaGallery ledgerGallery{{
    .screens =
        {
            {"editgl", "chartbal tacct"},
            {"mgjcre", "gj", keyJournalEntry},
            {"plcalc", "incompare inbalance", printTheStatements},
            {"gettbal", "tbalanc"},
            {"getinc", "income"},
            {"getequ", "ownequi"},
            {"getbal", "balance"},
            {"stop", "stoper"},
            {"stopy", "stopery"},
            {"classinc", "classinc"},
        },
    .subjects = chooseSubjects,
}};

} // namespace
} // namespace talvs
