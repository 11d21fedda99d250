/*
 * Takes a payables transaction from typing to posting, and shows a journal entry in a view of its
 * own. What is typed or picked in EntryForm collects in entry_, and the free functions that
 * choose, check and post work on that same entry. The kind chosen decides which boxes show,
 * whether a bank is asked for and whether a check can be written. Posting first looks for a
 * missing part and moves the cursor there; with none missing it posts, reports and clears the
 * entry for the next one.
 */
#include "payables/forms/entry_form.h"

#include "data/code_tables.h"
#include "shell/dates.h"
#include "shell/locators.h"
#include "shell/screens/payables.h"

namespace talvs::payables {
namespace {

// Reads the entry, so it has to be called before clearAfterPosting. Payee Acme, invoice 1042 and
// amount 250 give three lines: Acme, Invoice# 1042 and Amount $250.00.
std::string postedMessage(const ApEntry& entry)
{
    return trimmed(entry.payeeName) + "\nInvoice# " + std::to_string(entry.invoice) + "\nAmount $" +
           entry.amount.text(2);
}

} // namespace

EntryForm::EntryForm(Workstation& station, const Picked& payee) : Screen(station, "Account Payable Transactions")
{
    const std::optional<Apcustmr> found =
        isBlank(payee.number) ? std::nullopt : db().find(apcustmr, &Apcustmr::number, payee.number);
    entry_ = openEntry(db(), found, today());
    // The picked name wins over the one on file, but only for a payee that was found. A blank or
    // unknown number opens the entry without a payee and drops the name.
    if (found && !payee.name.empty())
        entry_.payeeName = payee.name;

    setContents(Column{payeeRow(), Row{kindButtons(), entryBoxes()}.shares({0, 1}), commands()});
    setOpeningSize(900, 0);
}

Item EntryForm::payeeRow()
{
    return Group{"Payee", Row{Fields{{"Number", shown([this] { return entry_.payee; }).characters(12)},
                                     {"Name", shown([this] { return entry_.payeeName; }).characters(36)}}
                                  .across(2),
                              Button{"?", [this] { pickPayee(); }}
                                  .compact()
                                  .named("Choose the payee")
                                  .tip("Click here to select AP account where deduction will be credited")
                                  .as(payeeButton_),
                              Stretch{}}};
}

Item EntryForm::kindButtons()
{
    Items buttons;
    // The buttons follow kinds(), so a kind added there gets one here. Each handler copies its
    // kind, and kindButtons_ keeps the handle under that kind for focusOn.
    for (const KindSetting& setting : kinds())
        buttons.push_back(Button{
            setting.caption, [this, kind = setting.kind] {
                chooseKind(kind);
            }}.tone([this, kind = setting.kind] {
                  return entry_.kind == kind ? Tone::Good : Tone::Normal;
              }).as(kindButtons_[setting.kind]));
    return Group{"TYPE OF TRANSACTION", Column{buttons}};
}

Item EntryForm::entryBoxes()
{
    const auto questionFarDate = [this](Value& typed) {
        typed = within90Days(*this, typed.date());
        return true;
    };
    // These two swap the last rows: the bank for a deposit, the due date, discount date and rate
    // otherwise. Before a kind is chosen isDeposit() is false, so the second set shows.
    const auto notDeposit = [this] { return !isDeposit(); };
    const auto deposit = [this] { return isDeposit(); };
    return Group{
        "Transaction",
        Fields{
            {"Date", postingDateField(*this, field(entry_.date).acceptChange(questionFarDate)).as(date_)},
            {"Amount", Label{"$"}.tone(Tone::Muted),
             field(entry_.amount)
                 .mask("-99,999,999.99") // a credit is typed with its sign
                 .onLeave([this] { refillDiscount(entry_); })
                 .named("Amount")
                 .as(amount_)},
            {"Invoice #", field(entry_.invoice).mask("9999999999").blankZero().as(invoice_)},
            {"Code", Button{"Transaction Code", [this] { pickCode(); }}.as(code_),
             shown([this] { return entry_.codeText; }).named("Code text").characters(30)},
            {"Ledger",
             Button{"Select Ledger Account", [this] { pickLedger(false); }}
                 .tip("Right click for every account")
                 .onRightClick("every account", [this] { pickLedger(true); })
                 .as(ledger_),
             shown([this] { return entry_.ledger.name; }).named("Ledger name").characters(30)},
            {"Comment", field(entry_.comment, &Apsnpsht::comment).characters(36)},
            {Label{"Due Date"}.visibleIf(notDeposit),
             dateField(*this, field(entry_.dueDate)).named("Due Date").visibleIf(notDeposit)},
            {Label{"Disc Date"}.visibleIf(notDeposit),
             dateField(*this, field(entry_.discountDate)).named("Disc Date").visibleIf(notDeposit)},
            {Label{"Disc (decimal)"}.visibleIf(notDeposit), field(entry_.rate)
                                                                .mask("999.9999")
                                                                .named("Disc (decimal)")
                                                                .onLeave([this] { refillDiscount(entry_); })
                                                                .visibleIf(notDeposit)},
            {Label{"Bank"}.visibleIf(deposit),
             shown([this] { return entry_.bank.name; }).named("Bank name").characters(30).visibleIf(deposit),
             shown([this] { return entry_.bank.number; }).named("Bank number").characters(12).visibleIf(deposit)},
        },
    };
}

Item EntryForm::commands()
{
    return Row{Stretch{}, Button{"Post Transaction", [this] { post(Posting::Transaction); }}.primary(),
               Button{"Write The Check", [this] { post(Posting::Check); }}
                   .tip("Post the bill and put it on the payee's next check")
                   .enabledIf([this] { return checkEnabled_; }),
               CloseButton{"Cancel"}};
}

bool EntryForm::isDeposit() const
{
    // None is tested first, so settingOf is asked only about a kind that has been chosen.
    return entry_.kind != Kind::None && settingOf(entry_.kind).deposit;
}

void EntryForm::pickPayee()
{
    const Pick picked = locap(*this, entry_.payee);
    if (!picked)
        return;
    // choosePayee needs the whole record, while the pick is used only for its number and name. If
    // no record is found, the entry keeps its old payee.
    const auto payee = db().find(apcustmr, &Apcustmr::number, picked->number);
    if (!payee)
        return;
    choosePayee(db(), entry_, *payee);
    // Set after choosePayee, so that the name as picked is the one that stands.
    entry_.payeeName = picked->name;
    date_.focus();
}

void EntryForm::chooseKind(Kind kind)
{
    const KindSetting& setting = settingOf(kind);
    // The qualifier is needed because inside the class the plain name means this member, which
    // hides the free function. The entry takes its new kind before a deposit asks for the bank.
    payables::chooseKind(entry_, kind, today());
    checkEnabled_ = setting.writesCheck;
    if (setting.deposit)
        chooseBank();
    payeeButton_.focus();
}

void EntryForm::chooseBank()
{
    // Without a row in cacct there is nothing to choose from, and the entry's bank stays as it
    // was. The same holds when the pick is cancelled or the account is not found.
    if (!db().from(cacct).exists()) {
        complain("You have only one bank in your system!", "No Other Bank!");
        return;
    }
    const std::optional<BankChoice> chosen = locb(*this);
    if (!chosen)
        return;
    if (const auto account = db().find(cacct, &Cacct::number, chosen->account.number))
        payables::chooseBank(db(), entry_, *account);
}

void EntryForm::pickCode()
{
    if (const Pick code = getnapcd(*this, aptrnscd, entry_.codes, entry_.code)) {
        entry_.code = code->number;
        entry_.codeText = code->name;
    }
}

void EntryForm::pickLedger(bool everyAccount)
{
    // locgl serves only an entry that has a ledgerList, and only when every account was not asked
    // for. The test comes first, so the list is dereferenced only where it exists.
    const Pick account = everyAccount || !entry_.ledgerList ? locgltyp(*this, entry_.ledger.number)
                                                            : locgl(*this, {}, *entry_.ledgerList);
    if (account)
        chooseLedger(db(), entry_, {account->number, account->name});
}

void EntryForm::post(Posting posting)
{
    // firstMissing is told which posting is meant, so the two can ask for different parts. It
    // names one gap at a time, and the button has to be pressed again after each correction.
    if (const std::optional<Missing> missing = firstMissing(entry_, posting)) {
        complain("This form is not completley filled out!", "Error");
        focusOn(*missing);
        return;
    }
    // If either call throws, the lines below are skipped: no message appears and the entry is not
    // cleared.
    if (posting == Posting::Check)
        writeTheCheck(db(), entry_, today());
    else
        postTransaction(db(), entry_, today());
    inform(postedMessage(entry_), "Transaction Posted");
    clearAfterPosting(entry_, today());
    amount_.focus();
}

void EntryForm::focusOn(Missing missing)
{
    switch (missing) {
    case Missing::Payee:
        return payeeButton_.focus();
    case Missing::Date:
        return date_.focus();
    case Missing::Invoice:
        return invoice_.focus();
    case Missing::Amount:
        return amount_.focus();
    case Missing::Code:
        return code_.focus();
    case Missing::Ledger:
        return ledger_.focus();
    case Missing::Bank:
        // The bank is only shown and has no box to type in. Pressing the button of the current
        // kind again runs chooseKind, which asks for the bank of a deposit once more.
        return kindButtons_[entry_.kind].focus();
    }
}

JournalView::JournalView(Workstation& station, const screens::JournalEntry& entry) : Screen(station, "General Journal")
{
    // The shown values are copied into the lambdas because entry belongs to the caller and may be
    // gone when they are next drawn. The text is bound by reference, so it has to live in a member
    // of the view and not in a local.
    const auto side = [](const char* caption, const screens::JournalLine& line, std::string& text) {
        return Group{
            caption,
            Fields{{"Type", shown([type = line.type] { return type; }).characters(24).enabledIf([] { return false; })},
                   {"Account", shown([account = line.account] { return account; }).characters(6)},
                   {"Name", shown([name = line.name] { return name; }).characters(36)},
                   {"Amount", shown([amount = line.amount] { return amount; })},
                   {"Text", field(text, Unstored::Draft).characters(36)}}};
    };
    debitText_ = entry.debit.text;
    creditText_ = entry.credit.text;
    setContents(Column{Fields{{"Date", shown([date = entry.date] { return date; })}},
                       Row{side("Debit", entry.debit, debitText_), side("Credit", entry.credit, creditText_)}});
}

} // namespace talvs::payables
