/*
 * Offers a button for each kind of manual posting and takes the chosen kind from a prefilled entry
 * through a dialog to the posting. ManualMenu::enter runs the steps in turn: the entry is started,
 * filled in place by askManualEntry, and posted if that returns true. The ManualKind decides which
 * boxes appear and when posting is allowed, so one dialog serves them all.
 */
#include "payables/forms/manual_menu.h"

#include "data/code_tables.h"
#include "shell/dates.h"
#include "shell/locators.h"

namespace talvs::payables {

ManualMenu::ManualMenu(Workstation& station, const std::string& payee) : Screen(station, "AP Manual Transaction Menu")
{
    // The payee is read once and kept as a copy, so postings from this menu use the master data as
    // they stood when it opened.
    const auto found = db().find(apcustmr, &Apcustmr::number, payee);
    if (!found)
        throw Refusal("There is no payee of the number " + payee + ".", "AP Manual Transaction Menu");
    payee_ = *found;
    Items buttons{Label{payee_.name}.heading()};
    // The button keeps a reference to the kind, so manualKinds() has to refer to a table that
    // outlives the menu.
    for (const ManualKind& kind : manualKinds())
        buttons.push_back(Button{kind.caption, [this, &kind] { enter(kind); }});
    buttons.push_back(Row{Stretch{}, CloseButton{}});
    setContents(Column{buttons});
    setOpeningSize(360, 0);
}

void ManualMenu::enter(const ManualKind& kind)
{
    ManualEntry entry = startManual(kind, payee_, today());
    if (!askManualEntry(*this, kind, entry))
        return;
    postManual(db(), kind, entry, payee_, today());
}

bool askManualEntry(Screen& screen, const ManualKind& kind, ManualEntry& entry)
{
    Form dialog(screen.db(), "Enter Transaction ");
    // The boxes write straight into the caller's entry, so after a cancel it may be half changed;
    // false tells the caller to drop it.
    bool posted = false;
    const auto pickCode = [&] {
        if (const Pick code = getnapcd(screen, aptrnscd, kind.codes)) {
            entry.code = code->number;
            entry.codeText = code->name;
        }
    };
    // Dereferences kind.ledgers untested, which holds because the button calling it is added below
    // just for kinds that have ledgers.
    const auto pickLedger = [&] {
        if (const Pick account = locgl(screen, {}, *kind.ledgers)) {
            entry.ledger = account->number;
            entry.ledgerName = account->name;
        }
    };
    std::vector<Labelled> lines{
        {"Entry", shown([caption = std::string(kind.caption)] { return caption; }).characters(30)},
        {"Date", dateField(screen, field(entry.date))},
        {"Amount", field(entry.amount).mask("-99,999,999.99")},
        {"Comment", field(entry.comment, &Aptrans::ledname).characters(36)},
        {"Transcode", Button{"Select Transcode", pickCode},
         shown([&entry] { return entry.codeText; }).named("Code text").characters(30)},
    };
    if (kind.row != ManualRow::ChargedToAp && kind.row != ManualRow::BeginningBalance)
        lines.push_back({kind.hasInvoice ? "Invoice #" : "Inv#", field(entry.invoice).mask("9999999999").blankZero()});
    if (kind.ledgers)
        lines.push_back({"Ledger", Button{"Select Ledger Account", pickLedger},
                         shown([&entry] { return entry.ledgerName; }).named("Ledger name").characters(30)});
    if (kind.hasInvoice) {
        lines.push_back({"Due Date", dateField(screen, field(entry.dueDate))});
        lines.push_back({"Disc Date", dateField(screen, field(entry.discountDate))});
        lines.push_back({"Disc (decimal)", field(entry.rate).mask("999.9999")});
    }
    dialog.setContents(
        Column{Fields{lines}, Row{Stretch{}, CloseButton{"Cancel"},
                                  Button{"Post & Exit", [&] { posted = true, dialog.accept(); }}.primary().enabledIf(
                                      [&] { return canPostManual(kind, entry); })}});
    // Runs the dialog to its end before returning, which keeps the locals captured by reference
    // above alive while its buttons can use them.
    dialog.exec();
    return posted;
}

} // namespace talvs::payables
