/*
 * Prints the comparative income statement and the balance sheet for periods the user keeps on the
 * screen. The dates are loaded from the settings on opening and stored on closing. Both statements
 * combine the chart, read afresh for each print, with the journal held in mygj_, which is loaded
 * once and replaced by createData(). Journal rows stored elsewhere while the screen is open are
 * therefore not counted until then.
 */
#include "ledger/forms/statements_screen.h"

#include "data/settings.h"
#include "ledger/journal.h"
#include "ledger/statements.h"
#include "ledger/tables.h"
#include "platform/printing/report.h"
#include "platform/store/query.h"
#include "shell/dates.h"
#include "shell/screens/documents.h"
#include "shell/screens/ledger.h"

namespace talvs::ledger {
namespace {

constexpr auto balanceSheetCaution =
    "You must \"Create Data\" before printing the Balance Sheet when changing this date!";

} // namespace

StatementsScreen::StatementsScreen(Workstation& station) : Screen(station, "Financial Statements and Functions")
{
    // Loaded before any button can work, as both statements take their transactions from this
    // copy.
    mygj_ = db().from(gj).orderBy({&Gj::date}).all();
    start2_ = db().get(defincome::mystart2);
    end2_ = db().get(defincome::myend2);
    start3_ = db().get(defincome::mystart3);
    end3_ = db().get(defincome::myend3);
    start4_ = db().get(defincome::mystart4);
    end4_ = db().get(defincome::myend4);

    // Binds each box to the member itself, so the print methods and saveDates() see what was typed
    // without copying it back.
    const auto date = [&](Date& value) { return dateField(station, field(value)); };
    const Group income{
        "Comparative Income Statement",
        Fields{{"Prior: From", date(start2_)},
               {"To", date(end2_).named("Prior To")},
               {"Current: From", date(start3_)},
               {"To", date(end3_).named("Current To").onLeave([] { complain(balanceSheetCaution, "Caution"); })}}
            .across(2),
        Row{Button{"Income Statement", [this] { printIncomeStatement(); }}.primary(),
            Button{"Graph Income", [this] { openChart("COMPARITIVE INCOME.CHR"); }},
            Button{"Graph Expenses", [this] { openChart("COMPARITIVE EXPENSE.CHR"); }}, Stretch{}}};
    const Group balance{"Balance Sheet",
                        Row{Button{"Balance Sheet", [this] { printBalanceSheet(false); }}
                                .tip("Accounts by name within each class -- Right Click by control number")
                                .onRightClick("By Control Number", [this] { printBalanceSheet(true); }),
                            Label{"Transactions To (Same as Current To Above)"}, Stretch{}}};
    const Group year{"Fiscal Year",
                     Row{date(start4_).named("Fiscal Year From"), date(end4_).named("Fiscal Year To"), Stretch{}}};
    setContents(
        Column{income, balance, year,
               Row{Button{"Create Data", [this] { createData(); }}.tip(
                       "Make the journal afresh up to a cut-off, and every balance"),
                   Button{"General Ledger", [this] { open(screens::editgl); }},
                   Button{"Create GJ Transaction", [this] { open(screens::mgjcre); }}, Stretch{}, CloseButton{}}});
    setOpeningSize(620, 0);
    // The dates are stored only at closing; until then an edit lives in the members alone.
    onClose([this] { saveDates(); });
}

void StatementsScreen::saveDates() const
{
    // One transaction for all six, so a failure can't leave a start date stored without its
    // matching end.
    db().transaction([&] {
        db().set(defincome::mystart2, start2_);
        db().set(defincome::myend2, end2_);
        db().set(defincome::mystart3, start3_);
        db().set(defincome::myend3, end3_);
        db().set(defincome::mystart4, start4_);
        db().set(defincome::myend4, end4_);
    });
}

void StatementsScreen::createData()
{
    // Taken before the questions and held in a local until the method returns, so the locks cover
    // the whole rebuild, including the wait for the user's answers.
    const std::vector<Lock> locks = lockJournalToRebuild(db());
    // Overwrites the Current To date, so the next statements end at the same cut-off as the data
    // just made.
    end3_ = datepick(*this, end3_, "Please enter the End Date:");
    const bool regenerate = confirm("Do you want to recreate the General Journal", "Create General Journal");
    ProgressWindow progress("Please Wait While Working");
    mygj_ = ledger::createData(db(), {.cutoff = end3_, .currentStart = start3_}, regenerate, progress);
    station().workingDate = end3_;
}

void StatementsScreen::printIncomeStatement()
{
    const Periods periods{.start2 = start2_, .end2 = end2_, .start3 = start3_, .end3 = end3_};
    const IncomeStatement statement = incomeStatement(db().from(gl).orderBy({rowId()}).all(), mygj_, periods);
    // Saved before printing, with the same periods the figures were worked out for.
    saveIncomeStatement(db(), statement, periods);
    print(Report{"incompare", statement.rows}
              .set("totalinc1", statement.totalinc1)
              .set("totalinc2", statement.totalinc2)
              .set("totalexp1", statement.totalexp1)
              .set("totalexp2", statement.totalexp2)
              .set("totalnet1", statement.totalnet1)
              .set("totalnet2", statement.totalnet2)
              .set("per1", statement.per1)
              .set("repcurr", statementRange(start3_, end3_))
              .set("repprior", statementRange(start2_, end2_)));
}

void StatementsScreen::printBalanceSheet(bool byControlNumber)
{
    // Only the Current To date enters the figures; the prior period serves the report's heading.
    // The control-number order is the one a right click on the button asks for.
    const BalanceSheet sheet = balanceSheet(db().from(gl).orderBy({rowId()}).all(), mygj_, end3_,
                                            byControlNumber ? BalanceOrder::ByControlNumber : BalanceOrder::ByName);
    saveBalanceSheet(db(), sheet);
    print(Report{"inbalance", sheet.rows}
              .set("totalass1", sheet.totalass1)
              .set("totallia1", sheet.totallia1)
              .set("repcurr", " Transactions To: " + statementDate(end3_))
              .set("repprior", statementRange(start2_, end2_)));
}

// Passes only the file name on; the chart screen gets no figures from here.
void StatementsScreen::openChart(const char* file)
{
    open(screens::talvcrht, {.chartFile = file});
}

} // namespace talvs::ledger
