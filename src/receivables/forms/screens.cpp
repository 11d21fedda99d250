/*
 * Binds the receivables screens and report commands to their identifiers in the registry. Windows
 * are registered by type, while the reports and period jobs are plain functions that ask for their
 * parameters, run the calculation and hand the result to the workstation for printing. Those that
 * show progress keep the progress window in a scope of its own wherever another window has to
 * follow.
 */
#include "receivables/forms/screens.h"

#include "receivables/finance_charges.h"
#include "receivables/forms/account_view.h"
#include "receivables/forms/collections_log.h"
#include "receivables/forms/payments_screen.h"
#include "receivables/forms/statement_printer.h"
#include "receivables/reports.h"
#include "receivables/statement_update.h"
#include "shell/dates.h"
#include "shell/registry.h"
#include "shell/screens/receivables.h"

namespace talvs::receivables {
namespace {

/// A message that any key dismisses.
class AnyKeyMessage : public Form {
public:
    AnyKeyMessage(const char* title, const char* text) : Form(title)
    {
        setContents(Column{Label{text}, Row{Stretch{}, OkButton{}}});
        setOpeningSize(340, 0);
    }

protected:
    // Accepts without looking at the key, so Escape closes the message in the same way as Return.
    void keyPressEvent(QKeyEvent*) override { accept(); }
};

void updateStatementRecords(Workstation& station)
{
    {
        // The inner scope closes the progress window before the closing message appears.
        ProgressWindow progress;
        artset(station.db(), progress);
    }
    AnyKeyMessage("Update Statement Records", "Finished Update, Press Any Key").exec();
}

void calculateFinanceCharges(Workstation& station)
{
    ProgressWindow progress;
    notify("Finance charges added: " + std::to_string(dofinchg(station.db(), station.today(), progress)));
}

/// However the prompt is closed, it answers with what was typed.
Decimal getovrcredamt()
{
    // Left untouched, the limit stays zero, and the report then lists each client whose open
    // balance is above zero.
    Decimal limit;
    Form form("");
    // The lambda refers to the local form, which is sound because exec() returns before the form
    // goes out of scope.
    form.setContents(Column{Fields{{"Enter the Client Limit", field(limit).onReturn([&] { form.accept(); })}},
                            Row{Stretch{}, OkButton{"GO"}}});
    form.exec();
    return limit;
}

void printOverLimit(Workstation& station)
{
    station.print(overcred(station.db(), getovrcredamt()));
}

void printClientsWithCredit(Workstation& station)
{
    station.print(clientsWithCredit(station.db()));
}

void printAgedAnalysis(Workstation& station)
{
    {
        ProgressWindow progress;
        progress.phase("Set Up Data -- Phase I");
        // araged3 selects rows by batch date. Bringing that date back to the transaction date
        // first makes the cut-off work on transaction dates. This update is done even if the user
        // then cancels the print.
        resetBatchDates(station.db());
    }
    // The cut-off is asked even when the print is cancelled.
    const PrintTarget target = station.askPrintTarget();
    const Date cutOff = datepick(station);
    if (target.isNowhere())
        return;
    // Building the report inside a lambda ends the progress window's life before printing starts,
    // yet still lets the report be returned straight into the variable.
    Report report = [&] {
        ProgressWindow progress;
        return araged3(station.db(), cutOff, progress);
    }();
    station.printTo(target, std::move(report));
}

void printSummary(Workstation& station)
{
    // Two separate statements fix the order of the prompts: start date first, then end date.
    const Date first = datepick(station, {}, "Please enter the start date of the new period:");
    const Date last = datepick(station, {}, "Please enter the end date of the new period:");
    station.print(arsum(station.db(), {first, last}));
}

void printTopClients(Workstation& station)
{
    station.print(clienttop10(station.db(), drange(station)));
}

} // namespace

void registerScreens(ScreenRegistry& registry)
{
    registry.modeless<AccountView>(screens::ctrans);
    registry.modeless<PaymentsScreen>(screens::arpaywho);
    // The Signature is created once, at registration, and not by the log window itself.
    registry.modeless<CollectionsLog>(screens::arcollect, std::make_shared<Signature>());
    registry.modal<StatementPrinter>(screens::statemen);
    registry.function(screens::update_statements, updateStatementRecords);
    registry.function(screens::dofinchg, calculateFinanceCharges);
    registry.function(screens::overcred, printOverLimit);
    registry.function(screens::clients_with_credit, printClientsWithCredit);
    registry.function(screens::araged, printAgedAnalysis);
    registry.function(screens::arsum, printSummary);
    registry.function(screens::clienttop10, printTopClients);
}

} // namespace talvs::receivables
