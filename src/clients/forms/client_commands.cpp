/*
 * Carries out what the buttons and clicks of the client form ask for. Most commands read the
 * current row of the client cursor, then move the cursor, change a field or open another screen
 * with the client's number. The three ways of looking up a client release the row locks before
 * they prompt. A picker that comes back empty leaves the record and the position as they were.
 */
#include "clients/departments.h"
#include "clients/forms/client_form.h"
#include "clients/roster.h"
#include "clients/widgets/pickers.h"
#include "data/code_tables.h"
#include "data/skill_screens.h"
#include "platform/core/text.h"
#include "platform/printing/report.h"
#include "shell/appointment.h"
#include "shell/dates.h"
#include "shell/filters.h"
#include "shell/prompts.h"

namespace talvs::clients {

using C = Arcustmr;

/// A client that the user may not see gives way to the next in name order.
void ClientForm::startOn(const std::string& number)
{
    // The row id settles equal names. With two clients called ACME in rows 4 and 9, starting on
    // row 9 passes over row 4, which a test on the name alone would have stopped at.
    if (const std::optional<C> client = findClient(db(), number))
        client_.seek(col(&C::name) > client->name || (col(&C::name) == client->name && rowId() >= client->rowId));
    else
        client_.leaveRow();
}

// Runs when the form opens or is activated, when the cursor moves and as the callback of the
// departments screen, since the payables department may have changed before any of these. Without
// a current client it does nothing.
void ClientForm::followClient()
{
    if (client_.hasRow())
        refreshBillingContact(db(), *client_);
}

void ClientForm::goTo(const Pick& picked)
{
    if (picked)
        client_.find(col(&C::number) == picked->number, {&C::number});
}

void ClientForm::findInList(By by)
{
    unlockRows();
    goTo(locclient(*this, std::string(client_->number), by));
}

void ClientForm::search(By by)
{
    unlockRows();
    // The sought text is a lower bound, not an exact match: SMI lands on SMITH if no name sorts
    // between them. The searched column is also passed as the order, so that the first row at or
    // after the text is the nearest one. A blank entry leaves the cursor where it is.
    const std::string sought = trimmed(by == By::Name ? getname() : getnumb());
    const auto key = by == By::Name ? &C::name : &C::number;
    if (!sought.empty())
        client_.find(col(key) >= sought, {key});
}

void ClientForm::findFragment()
{
    unlockRows();
    goTo(brwcli(*this, getname()));
}

void ClientForm::add()
{
    if (!confirm("Are you sure you want to add a new customer?", "Add a customer?"))
        return;
    client_.goTo(addClient(db(), station().random, today()).rowId);
    name_.focus();
}

void ClientForm::erase()
{
    // The number is copied so that the check, the question and the deletion all concern the same
    // client. The receivables check stands before the question, so nobody is asked to confirm a
    // deletion that it would stop.
    const std::string number = client_->number;
    requireNoReceivables(db(), number);
    if (!confirmErase())
        return;
    deleteClient(db(), number);
    client_.first();
}

void ClientForm::warnOfNamesake()
{
    if (hasNamesake(db(), *client_, can(Right::ViewStaff)))
        complain("This name is already in the system!", "Use A Unique Customer Name");
}

std::string ClientForm::typeName() const
{
    return proper(skillTypeNames(db())[client_->type]);
}

void ClientForm::chooseType()
{
    const Pick type = locjobtype(*this, std::string(client_->type));
    // A picked row with a blank number counts as no choice, so this picker cannot clear the type.
    if (type && !isBlank(type->number))
        client_.set(&C::type, type->number);
}

void ClientForm::chooseContact()
{
    require(Right::DepartmentFilter);
    // Only the department's id is stored in the client. The contact card changes with it because
    // its cursor follows this field.
    client_.set(&C::mcliid, seledept(db(), client_->number, client_->mcliid));
}

void ClientForm::chooseLedger()
{
    if (const Pick account = locgl(*this, std::string(client_->lednum), accounts::income))
        setLedger(*account);
}

void ClientForm::setLedger(const Picked& account)
{
    // Number and name change in a single edit so that they stay a pair. The form's right click
    // passes an empty Picked to clear both.
    client_.edit([&](C& client) {
        client.lednum = account.number;
        client.ledname = account.name;
    });
}

void ClientForm::visitWebsite()
{
    const std::string address = trimmed(client_->website);
    if (address.empty())
        throw Refusal("This client has no web address yet. Right click to enter it.", "Company Web Site");
    if (!openAddress(address))
        throw Refusal(address + " could not be opened as a web address.", "Company Web Site");
}

void ClientForm::editWebsite()
{
    getstring("Enter The Company Website", std::string(client_->website), &C::website,
              [this](const std::string& address) { client_.set(&C::website, address); });
}

void ClientForm::openDepartments()
{
    require(Right::ClientDepartments);
    open(screens::clidept, picked(), [this] { followClient(); });
}

void ClientForm::openActivity()
{
    // The number is taken before the two prompts, which ask for the dates first and then the
    // statuses.
    const std::string number = client_->number;
    const DateRange dates = drange(*this);
    open(screens::cliemp, {number, dates, getsrsta(*this)});
}

void ClientForm::printRecord()
{
    const C client = *client_;
    // One list serves both relations: csalesman finds the seller and salesman the prospector,
    // matching the Sales and Prospects boxes on the form.
    const std::vector<Arslsman> salespeople = db().from(arslsman).all();
    print(Report{"client1", client}
              .set("cusans", client.name)
              .set("type_name", typeName())
              .relate("seller", salespeople, &Arslsman::code, "csalesman")
              .relate("prospector", salespeople, &Arslsman::code, "salesman")
              .child("departments", db().from(arcldept).where(&Arcldept::number, client.number).all()));
}

void ClientForm::makeAppointment()
{
    const C& client = *client_;
    showAppointment(morningAppointment(today(), trimmed(client.name),
                                       {trimmed(client.name), client.location, client.address1, client.address2,
                                        townLine(client.city, client.state, client.zipcode), client.cname1,
                                        client.title1, "Phone: " + client.cphone1, client.cname2, client.title2,
                                        "Phone: " + client.cphone2, "Fax: " + client.faxnumber, client.cdata},
                                       "Client"));
}

} // namespace talvs::clients
