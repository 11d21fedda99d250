/*
 * Describes the transaction lists as settings for a shared grid editor, and offers a menu that
 * opens them. A helper for each kind of list names the table, caption, report layout and columns;
 * a TransactionEditor constructor hands the result to GridEditor, which does the actual editing.
 * The menu opens lists by screen key rather than building editors itself, so keys and arguments
 * have to agree with the registered screens.
 */
#include "maintenance/forms/transaction_editors.h"

#include "platform/forms/buttons.h"
#include "platform/forms/layout.h"
#include "shell/screens/checkrun.h"

namespace talvs::maintenance {
namespace {

using Columns = std::vector<std::pair<std::string, std::string>>;

// Holds the settings that the lists have in common; callers change the returned value where a list
// differs. Each pair in columns is the heading first, then the table's column name, so a swapped
// pair would ask for a column by its heading.
screens::GridEditorArgs editor(std::string table, std::string caption, std::string layout, Columns columns)
{
    return {.table = std::move(table),
            .caption = std::move(caption),
            .report = std::move(layout),
            .width = 1000,
            .columns = std::move(columns),
            .headingSorts = true,
            .search = false,
            .tips = true};
}

// The history flag picks the table: true opens postback, false opens postempt. Both have to hold
// the columns named here, because the list of columns does not change with the table.
screens::GridEditorArgs timelist(const screens::TimelistArgs& args)
{
    screens::GridEditorArgs made = editor(args.history ? "postback" : "postempt", "Edit Time Card History", "oneprqual",
                                          {{"Name", "emplname"},
                                           {"Company", "c_name"},
                                           {"Batch", "batchdate"},
                                           {"Wk End", "wkenddate"},
                                           {"Code", "transcode"},
                                           {"Units", "units"},
                                           {"Pay", "payrate"},
                                           {"Bill", "billrate"},
                                           {"Skill", "skillcode"},
                                           {"PO", "ponumber"},
                                           {"Job #", "joborder"},
                                           {"Reference", "reference"},
                                           {"Serial #", "dedser"},
                                           {"Invoice #", "invoicenbr"},
                                           {"Employee #", "employee"},
                                           {"Company #", "number"},
                                           {"Led #", "lednum"},
                                           {"Ledger Name", "ledname"}});
    // The time cards depart from the common settings: editor turns the search off, and this turns
    // it on again, together with the card finder and the pay dates.
    made.search = made.findCard = made.payDates = true;
    // The employee number is passed on as the opener gave it, without a test here.
    made.employee = args.emp_number;
    return made;
}

// True opens deduhist and false opens deduback, with the same columns and layout, so a column
// added here must exist in both tables.
screens::GridEditorArgs dedulist(bool history)
{
    return editor(history ? "deduhist" : "deduback", "Edit Deductions", "deducurrent",
                  {{"Name", "ded_name"},
                   {"Code", "ded_code"},
                   {"Amount", "ded_amount"},
                   {"Serial #", "ckdate"},
                   {"Ap Acct #", "apcode"},
                   {"Case #", "ap_text"},
                   {"Employee #", "ded_empnum"}});
}

// Each member gets a table, a layout and columns of its own. Payables and receivables also name a
// set of ledger accounts; the bank list leaves that setting at its default.
screens::GridEditorArgs ledgerEditor(TransactionEditor::Member member)
{
    switch (member) {
    case TransactionEditor::Member::Bank:
        return editor("apsnpsht", "Edit Bank Transactions", "banktrans",
                      {{"Bank", "bank_name"},
                       {"Bank #", "bank_acct"},
                       {"Name/Description", "name"},
                       {"Date", "ckdate"},
                       {"Check #", "cknumber"},
                       {"Code", "transcode"},
                       {"Amount", "amount"},
                       {"Ledger #", "lednum"},
                       {"Ledger Name", "ledname"},
                       {"Serial #", "dedser"}});
    case TransactionEditor::Member::Payables: {
        screens::GridEditorArgs made = editor("aptrans", "Edit AP Transactions", "aptransaction",
                                              {{"Name", "c_name"},
                                               {"Number", "number"},
                                               {"Date", "transdate"},
                                               {"Code", "transcode"},
                                               {"Amount", "amount"},
                                               {"Invoice #", "invoicenbr"},
                                               {"Bank #", "bank_acct"},
                                               {"Bank Name", "bank_name"},
                                               {"Led#", "lednum"},
                                               {"Ledger Name", "ledname"},
                                               {"Check #", "cknumber"}});
        // Payables choose from the expense accounts, where receivables below choose from the
        // income accounts.
        made.ledgerAccounts = &accounts::expenses;
        return made;
    }
    case TransactionEditor::Member::Receivables: {
        screens::GridEditorArgs made = editor("artrans", "Edit AR Transactions", "artransaction",
                                              {{"Name", "c_name"},
                                               {"Transcode", "transcode"},
                                               {"Amount", "amount"},
                                               {"Am_paid", "am_paid"},
                                               {"Am_updated", "am_updated"},
                                               {"Transdate", "transdate"},
                                               {"App_onstmt", "app_onstmt"},
                                               {"Invoice #", "invoicenbr"},
                                               {"Batchdate", "batchdate"},
                                               {"Paid", "paid"},
                                               {"OT_Date", "o_t_date"},
                                               {"Sales Tax", "satax"},
                                               {"Led #", "lednum"},
                                               {"Led Name", "ledname"},
                                               {"Number", "number"}});
        made.order = "number,invoicenbr"; // the order of the client number, then the invoice number
        made.ledgerAccounts = &accounts::income;
        return made;
    }
    }
    // The three cases above return by themselves, so this is reached only by a value outside them.
    // It gives settings with no table named, and a new member needs a case of its own before it
    // can be opened.
    return {};
}

} // namespace

// The type of the argument decides which list is built: these arguments give time cards, a bool
// gives deductions and a Member gives a ledger list. The settings are complete before GridEditor
// is constructed, so nothing is left for the body to do.
TransactionEditor::TransactionEditor(Workstation& station, const screens::TimelistArgs& args)
    : GridEditor(station, timelist(args), Variant::Modeless)
{
}

// A plain bool is enough here because the two deduction lists differ in nothing but their table.
TransactionEditor::TransactionEditor(Workstation& station, bool history)
    : GridEditor(station, dedulist(history), Variant::Modeless)
{
}

// The member is fixed where the screen's key is registered, which is why the menu can open the
// ledger lists without an argument.
TransactionEditor::TransactionEditor(Workstation& station, Member member)
    : GridEditor(station, ledgerEditor(member), Variant::Modeless)
{
}

TransactionMenu::TransactionMenu(Workstation& station) : Screen(station, "Edit Transaction Menu")
{
    // Builds a button's action from a key and its argument. Both are captured by value, because
    // the action runs when the button is pressed, long after this constructor's local variables
    // are gone.
    const auto opens = [this](auto key, auto args) { return [this, key, args] { open(key, args); }; };
    // The deduction buttons pass false for the current list and true for the history, matching the
    // flag that dedulist reads. Right clicks on the bank and payable buttons open the two
    // reconciliations between checks and payables, each from its own side.
    setContents(Column{
        Button{"Time Card Transaction", opens(screens::timelist, screens::TimelistArgs{})},
        Button{"Time Card History", opens(screens::timelist, screens::TimelistArgs{.history = true})},
        Button{"Pay Check", [this] { open(screens::payedit); }},
        Button{"Bank Transaction", [this] { open(screens::banklist); }}.onRightClick(
            "Check to AP Reconciliation", [this] { open(screens::diffckap); }),
        Button{"Account Payable Transaction", [this] { open(screens::apaclist); }}.onRightClick(
            "AP Check to Checking Account Reconciliation", [this] { open(screens::diffapck); }),
        Button{"Account Receivable Transaction", [this] { open(screens::araclist); }},
        Button{"Current Deduction List", opens(screens::dedulist, false)},
        Button{"Deduction History File", opens(screens::dedulist, true)},
    });
}

} // namespace talvs::maintenance
