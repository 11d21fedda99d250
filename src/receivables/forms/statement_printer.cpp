/*
 * Lists the clients with their statement balances, prints one client's statement or all of them,
 * and then closes the period. The list is read once, when the window is built, and both ways of
 * printing use the dates held in the form at that moment. Accepting empties the list and disables
 * the command column, so printing has to come first.
 */
#include "receivables/forms/statement_printer.h"

#include "receivables/statement_update.h"
#include "shell/dates.h"

namespace talvs::receivables {

StatementPrinter::StatementPrinter(Workstation& station)
    : Screen(station, "Statement Printer"), dates_{today(), today()}
{
    clients_.assign(custbal(db()));
    // Throwing from the constructor means that no empty window is ever shown.
    if (!clients_.hasRow())
        throw Refusal("There are no records for this customer!", "Error");

    const Grid list = Grid{
        clients_,
        {buttonColumn("Print", "Print", [this] { printStatements(clients_->number); }).tip("This client's statement"),
         column("Name", &Custbal::name).editable(),
         column("Number", &Custbal::number)
             .editable()}}.whenEmpty("The statements have been accepted.");
    const Column commands{
        Group{"Print",
              Fields{{"TODAY'S DATE",
                      dateField(station, field(dates_.statement).as(firstBox_).tip("The date on the statements"))},
                     {"CUT-OFF DATE", dateField(station, field(dates_.cutOff).tip("Later postings are left out"))}},
              Button{"&PRINT STATEMENTS", [this] { printStatements({}); }}
                  .tip("For every client who takes statements")
                  .primary()},
        Group{"When they are in the mail",
              Label{"Accepting closes the period for all clients: the payments and charges posted so far go into "
                    "their invoices' balances."}
                  .wrapped()
                  .tone(Tone::Muted),
              Button{"&ACCEPT STATEMENTS", [this] { acceptStatements(); }}.needs(Right::AcceptStatements)},
        Stretch{}};

    // The Close button stands outside the disabled column, so the window can still be closed after
    // accepting.
    setContents(Column{Row{list, Column(commands).enabledIf([this] { return !accepted_; })}.shares({1, 0}),
                       Row{Stretch{}, CloseButton{}}});
    setOpeningSize(820, 520);
    onOpen([this] { firstBox_.focus(); });
}

void StatementPrinter::printStatements(const std::optional<std::string>& client)
{
    // Without a client number the statements are made for everyone who takes them; the list's
    // buttons pass the number of the current row.
    print(state2(db(), dates_, client));
}

void StatementPrinter::acceptStatements()
{
    if (!confirm("This will update all the detail lines from the statement payments to the balance -- Are you sure "
                 "you want to start this process?",
                 "Attention!"))
        return;
    ProgressWindow progress;
    dostmup(db(), progress);
    // Set only after dostmup returns. If it throws, the list and the commands stay as they were.
    accepted_ = true;
    clients_.assign({});
}

} // namespace talvs::receivables
