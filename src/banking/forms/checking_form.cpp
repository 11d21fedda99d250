/*
 * Shows one checking account at a time to edit, add or delete, and starts the work done from it.
 * The cursor account_ is the shared state: the cards bind their fields to its current row, and the
 * handlers read that row. Adding and deleting take the row's lock with hold(), and the name check
 * runs only under that lock. The bank menu is a separate window that asks this screen for the
 * current account, so it is refreshed or closed as the cursor moves.
 */
#include "banking/forms/checking_form.h"

#include "banking/forms/bank_menu.h"
#include "data/ledger.h"
#include "platform/forms/end_stops.h"
#include "platform/forms/kit.h"
#include "platform/forms/number_dialog.h"
#include "shell/appointment.h"
#include "shell/dates.h"
#include "shell/locators.h"
#include "shell/prompts.h"
#include "shell/screens/banking.h"
#include "shell/screens/directdeposit.h"

#include <QApplication>

namespace talvs::banking {
namespace {

using C = Cacct;

constexpr auto phoneMask = "(999)999-9999";

} // namespace

// The answer is set by the test, not by the way the dialog closes: a free number comes back with
// trailing blanks cut, a taken or empty one as an empty string. With "1001" on file, typing "1001"
// beeps, complains and clears the answer.
std::string askNewAccountNumber(const Database& db)
{
    std::string number;
    std::string answer;
    std::optional<std::string> tested; // leaving the box and Enter test each number once
    NumberDialog dialog{"Bank Account Number", "Enter a Bank Account Number:"};
    const auto test = [&] {
        // Nothing is tested while the dialog closes, so leaving the box on the way out raises no
        // complaint. An unset tested equals no string, so the first test runs even on an empty
        // box.
        if (dialog.isClosing() || tested == number)
            return;
        tested = number;
        answer = trimmedRight(number);
        if (!answer.empty() && db.find(cacct, &C::number, answer)) {
            QApplication::beep();
            complain("That account is already in the system!!", "Duplicate Number!!!");
            answer.clear();
        }
    };
    // Enter may come without the box being left, so the test runs here first; if this number was
    // just tested, the test returns at once and the earlier answer stands.
    const auto finish = [&] {
        test();
        dialog.accept();
    };
    dialog.ask(field(number, &C::number).characters(10).onLeave(test).onReturn(finish));
    return answer;
}

CheckingForm::CheckingForm(Workstation& station)
    : Screen(station, "Checking Accounts"), account_(*this, cacct, {&C::name})
{
    account_.requery();
    account_.first();
    setContents(Column{header(), Row{bankCard(), contactCard()}.shares({1, 1}), ledgerCard(),
                       Group{"Notes", field(account_, &C::cdata).named("Notes").lines(4).takesTabs()}, commandBar()});
    setOpeningSize(1000, 500);
    onOpen([this] { find_.focus(); });
    // The bank transaction menu goes with the screen, and with its last account.
    account_.onMove([this] {
        if (menu_ && !account_.hasRow())
            menu_->close();
        else if (menu_)
            menu_->refresh();
    });
    onClose([this] {
        if (menu_)
            menu_->close();
    });
}

Item CheckingForm::header()
{
    const auto heading = [this]() -> std::string {
        if (!account_.hasRow())
            return "No checking account";
        return isBlank(account_->name) ? "New checking account" : std::string(account_->name);
    };
    // Add does not need a row, so that a first account can be added to an empty list; its
    // right-click handler checks for a row itself.
    return Row{
        Label{heading}.heading(),
        Stretch{},
        Button{"Find", [this] { find(); }}.tip("Find a bank by name").needsRow(account_).as(find_),
        navigatorStoppingAtEnds(account_)
            .tips({"First Record", "Previous Record", "Next Record", "Last Record"})
            .needsRow(account_),
        Button{"Add", [this] { add(); }}
            .tip("Right Click To Add Outlook Appt")
            .onRightClick("add an Outlook appointment", [this] { makeAppointment(); })
            .needs(Right::AddCheckingAccount),
        Button{"Del", [this] { erase(); }}
            .tip("Delete this checking account")
            .needs(Right::DeleteCheckingAccount)
            .needsRow(account_),
    };
}

Item CheckingForm::bankCard()
{
    return Group{
        "Bank Account",
        Fields{
            {"#", field(account_, &C::number).readOnly().named("Account number"), Label{"Date"}.tone(Tone::Muted),
             dateField(*this, field(account_, &C::start)).named("Date").tip("The day the account was added")},
            {"Name", field(account_, &C::name).upperCase().characters(30).as(name_).onLeave([this] { checkName(); })},
            {"Address1", capitals(&C::address1)},
            {"Address2", capitals(&C::address2)},
            {"City", capitals(&C::city, 20)},
            {"State", field(account_, &C::state).upperCase().named("State"), Label{"Zip"}.tone(Tone::Muted),
             field(account_, &C::zipcode).upperCase().characters(10).named("Zip")},
        },
    };
}

Item CheckingForm::contactCard()
{
    return Group{
        "Contacts",
        Fields{
            {"Contact 1", capitals(&C::cname1, 24)},
            {"Phone", phone(&C::cphone1).named("Phone 1")},
            {"Contact 2", capitals(&C::cname2, 24)},
            {"Phone", phone(&C::cphone2).named("Phone 2")},
            {"Fax", phone(&C::faxnumber).named("Fax")},
        },
    };
}

Item CheckingForm::ledgerCard()
{
    // The name is looked up in the chart by the stored number, not taken from the ledname that
    // chooseLedger() stores. A blank number, or one not in the chart, shows as empty.
    const auto ledgerName = [this]() -> std::string {
        if (!account_.hasRow() || isBlank(account_->lednum))
            return {};
        const auto account = db().find(gl, &Gl::glno, std::string(account_->lednum));
        return account ? trimmed(account->name) : std::string();
    };
    return Group{
        "Ledger Information",
        Row{shown(ledgerName).characters(40).named("Ledger Information"),
            Button{"?", [this] { chooseLedger(); }}
                .compact()
                .named("Choose the ledger account")
                .tip("The account's own asset account in the chart of accounts")
                .needs(Right::CheckingLedgerAccount),
            Stretch{}},
    };
}

Item CheckingForm::commandBar()
{
    return Row{
        Button{"Miscellaneous Transaction", [this] { openBankMenu(); }}
            .tip("Deposits, charges, transfers and checks of this account")
            .needs(Right::BankMiscTransactions)
            .needsRow(account_),
        Button{"Trans",
               [this] {
                   // The row id is taken before the register opens, since the cursor is requeried
                   // afterwards and must then be put back on the same account.
                   const auto row = account_->rowId;
                   open(screens::cktrans, number());
                   account_.requery();
                   account_.goTo(row);
               }}
            .tip("The account's bank register")
            .needs(Right::BankTransactions)
            .needsRow(account_),
        Button{"DirDep",
               [this] {
                   const auto row = account_->rowId;
                   open(screens::dirdepb, {.number = number(), .over = db()});
                   account_.requery();
                   account_.goTo(row);
               }}
            .tip("Bank Information For Direct Deposit")
            .needsRow(account_),
        Stretch{},
    };
}

Field CheckingForm::capitals(const ColumnRef& column, int characters)
{
    return field(account_, column).upperCase().trimmed().characters(characters);
}

Field CheckingForm::phone(const ColumnRef& column)
{
    return field(account_, column).mask(phoneMask).trimmed().characters(14);
}

void CheckingForm::find()
{
    const Pick found = locbank(*this, {}, By::Name);
    if (found && !isBlank(found->number))
        account_.find(col(&C::number) == found->number, {&C::name});
}

void CheckingForm::add()
{
    if (!confirm("Are your sure you want to add a new checking account?", "Add a Checking Account?"))
        return;
    const std::string number = askNewAccountNumber(db());
    if (number.empty())
        return;
    const Cacct added = addCheckingAccount(db(), Cacct{.number = number}, today());
    account_.requery();
    account_.goTo(added.rowId);
    // Holding the new row at once makes the name check work from the start, as checkName() does
    // nothing on an unlocked row.
    account_.hold();
    name_.focus();
}

// Deleting takes two presses: the first on an unlocked account just locks it, the next asks and
// deletes. An account already locked by typing goes straight to the question. A no, or an account
// in use, ends before the unlock, so the record and its lock stay.
void CheckingForm::erase()
{
    if (!account_.isLocked()) {
        try {
            account_.hold();
        } catch (const InUse&) {
            throw Refusal("Sorry record cannot be changed at this time", "Record In Use!!!");
        }
        return;
    }
    account_.hold(); // a lock taken by typing is kept from now on too
    if (!confirmErase())
        return;
    if (checkingAccountInUse(db(), number()))
        throw Refusal("This account has transactions it can not be deleted", "Account in use!!!");
    // The removal needs the record after the lock is let go, so it is copied while still held.
    const Cacct account = *account_;
    account_.unlock();
    db().remove(cacct, account);
    account_.requery();
    account_.first();
}

// Trims the name in the record and warns of a duplicate without refusing it. The search leaves out
// the account's own number, or a stored name would match itself; an empty name is not searched
// for.
void CheckingForm::checkName()
{
    if (!account_.hasRow() || !account_.isLocked())
        return;
    const std::string name = trimmed(account_->name);
    if (name != std::string(account_->name))
        account_.set(&C::name, name);
    if (!name.empty() &&
        db().from(cacct).where(col(&C::name) == name && col(&C::number) != std::string(account_->number)).exists())
        complain("This name is already in the system!", "Use A Unique payable Name");
}

void CheckingForm::chooseLedger()
{
    if (!account_.hasRow())
        return;
    // Without a pick nothing changes. Number and name are set in one edit so that they stay a
    // pair.
    if (const Pick ledger = locgl(*this, std::string(account_->lednum), accounts::assets))
        account_.edit([&](C& account) {
            account.lednum = ledger->number;
            account.ledname = ledger->name;
        });
}

// As a child widget the menu would otherwise be deleted by the base class destructor, which runs
// after account_ is destroyed. menu_ is null if the window has already gone, and deleting null
// does nothing.
CheckingForm::~CheckingForm()
{
    // The menu reads this screen's current account; it goes before the account does.
    delete menu_;
}

// A second press brings the existing menu to the front instead of making another. The menu gets a
// function, not an account, so it reads whichever row is current when it asks, or an empty Cacct
// when there is none.
void CheckingForm::openBankMenu()
{
    if (menu_) {
        menu_->show();
        menu_->raise();
        menu_->activateWindow();
        return;
    }
    menu_ = new BankMenu(station(), [this] { return account_.hasRow() ? *account_ : Cacct(); });
    // A window of its own that closes with this screen.
    menu_->setParent(this, Qt::Window);
    menu_->setObjectName(QString::fromUtf8(screens::bkmisc.name));
    // Setting a parent hides a Qt widget, so the window is opened after that step.
    menu_->openModeless();
}

void CheckingForm::makeAppointment()
{
    if (!account_.hasRow())
        return;
    const C& account = *account_;
    showAppointment(morningAppointment(today(), trimmed(account.name),
                                       {trimmed(account.name), account.address1, account.address2,
                                        townLine(account.city, account.state, account.zipcode), account.cname1,
                                        "Phone: " + account.cphone1, account.cname2, "Phone: " + account.cphone2,
                                        "Fax: " + account.faxnumber, account.cdata},
                                       "Payable Acct"));
}

} // namespace talvs::banking
