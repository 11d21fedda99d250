/*
 * Shows the payee master one row at a time through a single cursor, to which the boxes, the
 * navigator and the commands are bound. Changes to a row go through the cursor's lock: a new payee
 * is inserted first and then located and locked, while a deletion takes the lock before it asks
 * for confirmation. A name that another payee already has is caught both in the name box and on
 * leaving the account number. The command bar passes the current payee on to the history, diary,
 * deduction and entry screens.
 */
#include "payables/forms/payee_form.h"

#include "data/banking.h"
#include "payables/payees.h"
#include "platform/forms/end_stops.h"
#include "shell/appointment.h"
#include "shell/dates.h"
#include "shell/locators.h"
#include "shell/prompts.h"
#include "shell/screens/payables.h"

namespace talvs::payables {
namespace {

using P = Apcustmr;

constexpr auto phoneMask = "(999)999-9999";

} // namespace

// The title is a function because it follows the current payee. It goes to the base class before
// payee_ is constructed, so it must not be called until the members exist.
PayeeForm::PayeeForm(Workstation& station, const std::string& number, PayeeOpener opener)
    : Screen(station, [this] { return payee_.hasRow() ? trimmed(payee_->name) : std::string("Payable Accounts"); }),
      opener_(opener),
      payee_(*this, apcustmr, {&P::name}, shownPayees())
{
    // Comes before the requery, so that whatever it changes in the table is already in the rows
    // the cursor reads.
    refreshBankNames(db());
    payee_.requery();
    // A blank number leaves the cursor where the requery put it. A number that is not found takes
    // it off any row, so the window says "No payee" and does not show somebody else's data.
    if (!trimmed(number).empty() && !payee_.find(col(&P::number) == number, {&P::name}))
        payee_.leaveRow();

    setContents(Column{header(), Tiles{3, {identityCard(), contactCard(), termsCard()}},
                       Row{automaticCard(), accountsCard()}.shares({2, 3}),
                       Group{"Notes", field(payee_, &P::cdata).named("Notes").lines(4)}, commandBar()});
    setOpeningSize(1180, 700);
    onOpen([this] { find_.focus(); });
}

Item PayeeForm::header()
{
    // Tells three states apart: no current row, a row whose name is still blank, and a named
    // payee.
    const auto heading = [this]() -> std::string {
        if (!payee_.hasRow())
            return "No payee";
        return isBlank(payee_->name) ? "New payee" : std::string(payee_->name);
    };
    // Add needs the right but no row, so the first payee can be entered into an empty table; Del
    // needs both.
    return Row{
        Label{heading}.heading(),
        Stretch{},
        Button{"Find", [this] { findPayee(); }}.tip("Find a payee by name").as(find_),
        navigatorStoppingAtEnds(payee_)
            .tips({"First Record", "Previous Record", "Next Record", "Last Record"})
            .needsRow(payee_),
        Button{"Add", [this] { add(); }}
            .tip("Add a new payable; right click to put a call into the calendar")
            .onRightClick("put a call into the calendar", [this] { makeAppointment(); })
            .needs(Right::AddPayee),
        Button{"Del", [this] { erase(); }}.tip("Delete this payable").needs(Right::AddPayee).needsRow(payee_),
    };
}

Item PayeeForm::identityCard()
{
    // The number cannot be typed, since it is the key by which the screen finds a payee again. The
    // name is the one box here whose value can be turned down, by isUniqueName.
    return Group{
        "Payee",
        Fields{
            {"Acct #", field(payee_, &P::number).readOnly().named("Payee number")},
            {"Code", field(payee_, &P::code).choices({"", "FW", "FI", "MD", "SW", "LW", "UN", "SA"}).named("Kind"),
             Label{"Tax Code"}.tone(Tone::Muted), field(payee_, &P::taxcode).upperCase().named("Tax Code")},
            {"Name", capitals(&P::name).as(name_).accept([this](const Value& typed) { return isUniqueName(typed); })},
            {"Address1", capitals(&P::address1)},
            {"Address2", capitals(&P::address2)},
            {"City", capitals(&P::city, 20)},
            {"State", field(payee_, &P::state).upperCase(), Label{"Zip"}.tone(Tone::Muted),
             field(payee_, &P::zipcode).upperCase().named("Zip")},
        },
    };
}

Item PayeeForm::contactCard()
{
    // Leaving the account number runs checkName, which tests the name in the row and not the
    // number just typed.
    return Group{
        "Contacts",
        Fields{
            {"Contact 1", capitals(&P::cname1, 24)},
            {"Phone", phone(&P::cphone1)},
            {"Contact 2", capitals(&P::cname2, 24)},
            {"Phone", phone(&P::cphone2)},
            {"Fax", phone(&P::faxnumber)},
            {"Account number", field(payee_, &P::acctno)
                                   .characters(20)
                                   .onLeave([this] { checkName(); })
                                   .tip("The agency's account number with this payee")},
            {"Date", dateField(*this, field(payee_, &P::start)).tip("The day the payee was added")},
        },
    };
}

Item PayeeForm::termsCard()
{
    // Net Days leads to the discount date and not to the due date: with 10 net days and 30 due
    // days, an invoice entered on 1 March has its discount date on 11 March and its due date on 31
    // March.
    return Group{
        "Terms",
        Fields{
            {"Net Days",
             field(payee_, &P::netdays).atLeast(0).tip("Days from an invoice's entry to its discount date")},
            {"Due Days", field(payee_, &P::due).atLeast(0).tip("Days from an invoice's entry to its due date")},
            {"Disc ", field(payee_, &P::disc).mask(".9999").named("Disc").tip("A rate below 1: 0.0200 is 2%")},
        },
        tick("No automatic check from payroll", payee_, &P::creafpay).enabledWith(Right::NoAutoCheckFromPayroll),
    };
}

Item PayeeForm::automaticCard()
{
    // A change of Auto Check, on or off, is copied to Auto Invoice. There is no link the other
    // way, so Auto Invoice can afterwards be set on its own.
    const auto sameInvoice = [this] { payee_.set(&P::invoice, bool(payee_->pauto)); };
    return Group{
        "Auto Payable",
        Row{tick("Auto Check", payee_, &P::pauto).onChange(sameInvoice), tick("Auto Invoice", payee_, &P::invoice)},
        Fields{{"Amount", field(payee_, &P::autoamt).mask("9999999.99").named("Automatic amount")},
               {"Period",
                field(payee_, &P::autocode).radiosInRow({{"W", "Weekly"}, {"M", "Monthly"}, {"Q", "Quarterly"}})}},
    };
}

Item PayeeForm::accountsCard()
{
    // Looks the name up by the account number and does not use the payee's own bank_name, so a
    // bank account renamed in cacct shows its new name. A number without an account gives an empty
    // text.
    const auto bankName = [this]() -> std::string {
        const auto account = db().find(cacct, &Cacct::number, std::string(payee_->bank_acct));
        return account ? std::string(account->name) : std::string();
    };
    // Each button carries its own right, and needs a row because the pick is written into the
    // current payee.
    const auto question = [this](const char* name, Right right, Action pick) {
        return Button{"?", std::move(pick)}.compact().named(name).needs(right).needsRow(payee_);
    };
    return Group{
        "Accounts",
        Fields{
            {"Bank Acct Number", field(payee_, &P::bank_acct).readOnly(),
             question("Choose the bank account", Right::PayeeBank, [this] { chooseBank(false); })
                 .tip("Left click by name -- right click by number")
                 .onRightClick("by number", [this] { chooseBank(true); })},
            {"Bank Acct Name", shown(bankName).characters(30)},
            {"Default Expense Account", shown([this] { return proper(payee_->ledname); }).characters(30),
             question("Choose the expense account", Right::PayeeExpenseAccount,
                      [this] { chooseAccount(&P::lednum, &P::ledname, accounts::expenses); })},
            {"Liability Account", shown([this] { return proper(payee_->lledname); }).characters(30),
             question("Choose the liability account", Right::PayeeLiabilityAccount,
                      [this] { chooseAccount(&P::llednum, &P::lledname, accounts::liabilities); })},
        },
    };
}

Item PayeeForm::commandBar()
{
    return Row{
        Label{"Manual Trans"}.tone(Tone::Muted),
        payeeButton("Trans", "The payee's transactions", [this] { open(screens::ptrans, picked()); })
            .needs(Right::PayeeTransactions),
        payeeButton("Empl", "The employees whose deductions are paid to this payee",
                    [this] { open(screens::apdedu, std::string(payee_->number)); }),
        payeeButton("Add Trans", "Enter a bill, discount, charge or deposit of this payee",
                    [this] { addTransaction(); })
            .needs(Right::AddPayeeTransaction),
        payeeButton("Cont", "The contact diary", [this] { open(screens::apcontac, picked()); })
            .needs(Right::PayeeContacts),
        Stretch{},
    };
}

Field PayeeForm::capitals(const ColumnRef& column, int characters)
{
    return field(payee_, column).upperCase().trimmed().characters(characters);
}

Field PayeeForm::phone(const ColumnRef& column)
{
    return field(payee_, column).mask(phoneMask).characters(14);
}

// The row requirement protects the actions: they read the current payee directly, as picked()
// does, and would have nothing to read without one.
Button PayeeForm::payeeButton(std::string caption, std::string tip, Action action)
{
    return Button{std::move(caption), std::move(action)}.tip(std::move(tip)).needsRow(payee_);
}

void PayeeForm::findPayee()
{
    // Gives up a lock held on the current payee before the search can move the cursor; an
    // abandoned search therefore leaves the same payee shown, but unlocked.
    unlockRows();
    if (const Pick found = locap(*this))
        payee_.find(col(&P::number) == found->number, {&P::name});
}

void PayeeForm::add()
{
    if (!confirm("Are your sure you want to add a new payable?", "Add a payable?"))
        return;
    // The row is inserted outside the cursor, so the requery is needed before goTo can reach it,
    // and the row id finds it wherever the order by name has put it. Locking it before the focus
    // moves also makes isUniqueName test the name even if it is left unchanged.
    const Apcustmr added = addPayee(db(), station().random, today());
    payee_.requery();
    payee_.goTo(added.rowId);
    payee_.lock();
    name_.focus();
}

void PayeeForm::erase()
{
    // The lock is taken before the question, so a payee in use elsewhere is refused at once and
    // not after the user has confirmed.
    try {
        payee_.lock();
    } catch (const InUse&) {
        throw Refusal("Sorry record cannot be changed at this time", "Record In Use!!!");
    }
    if (!confirmErase()) {
        payee_.unlock();
        return;
    }
    // Copied while the lock is held, because deletePayee takes a record and not the cursor. The
    // requery afterwards drops the deleted row from the cursor, which then moves to the first
    // payee.
    const Apcustmr payee = *payee_;
    payee_.unlock();
    deletePayee(db(), payee);
    payee_.requery();
    payee_.first();
}

// A changed name keeps the cursor while another payee has it, however the box is left; so does the name of a payee
// being changed.
bool PayeeForm::isUniqueName(const Value& typed)
{
    // An unchanged name on an unlocked row passes without a query, so browsing through the box
    // costs nothing. On a locked row even an unchanged name is tested.
    if (!payee_.hasRow() || (typed.text() == std::string(payee_->name) && !payee_.isLocked()))
        return true;
    // The typed name is tried on a copy, so the row itself stays untouched until the name is
    // accepted.
    Apcustmr renamed = *payee_;
    renamed.name = typed.text();
    if (!hasNamesake(db(), renamed))
        return true;
    complain(namesake::message, namesake::title);
    return false;
}

void PayeeForm::checkName()
{
    // Limited to a locked row, so moving past payees that already share a name raises no
    // complaint. The name is in the row by now and cannot be turned down; the focus is sent back
    // to its box instead.
    if (payee_.hasRow() && payee_.isLocked() && hasNamesake(db(), *payee_)) {
        complain(namesake::message, namesake::title);
        name_.focus();
    }
}

void PayeeForm::chooseBank(bool byNumber)
{
    // An account with a blank number counts as no choice. Number and name are written in one edit,
    // so that they stay a pair.
    const Pick account = locbank(*this, std::string(payee_->bank_acct), byNumber ? By::Number : By::Name);
    if (!account || isBlank(account->number))
        return;
    payee_.edit([&](P& payee) {
        payee.bank_acct = account->number;
        payee.bank_name = account->name;
    });
}

void PayeeForm::chooseAccount(const ColumnRef& number, const ColumnRef& name, const AccountType& type)
{
    // The two columns come as arguments, so one method serves both the expense and the liability
    // account. That is why the record is edited untyped, with recordType finding each column to
    // set; the present number goes to the picker along with the account type.
    if (const Pick account = locgl(*this, payee_.get(number).text(), type))
        payee_.editRecord([&](Record& row) {
            recordType<P>()[number].set(row, account->number);
            recordType<P>()[name].set(row, account->name);
        });
}

void PayeeForm::addTransaction()
{
    // Tested on the click and not when the bar is built: the button looks the same in both
    // windows, and the check writer's one answers with the reason.
    if (opener_ == PayeeOpener::CheckWriter)
        throw Refusal("You can't Add transactions from the write a check screen!", "Transaction Not Allowed!");
    open(screens::apinppay_on, picked());
}

void PayeeForm::makeAppointment()
{
    // The right click on Add reaches this without a current payee, since that button does not
    // require a row.
    if (!payee_.hasRow())
        return;
    const P& payee = *payee_;
    showAppointment(morningAppointment(
        today(), trimmed(payee.name),
        {payee.name, payee.address1, payee.address2, townLine(payee.city, payee.state, payee.zipcode), payee.cname1,
         "Phone: " + payee.cphone1, payee.cname2, "Phone: " + payee.cphone2, "Fax: " + payee.faxnumber, payee.cdata},
        "Payable Acct"));
}

} // namespace talvs::payables
