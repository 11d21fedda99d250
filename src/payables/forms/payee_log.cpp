/*
 * Fits the general contact diary to payees by giving ContactLog the table, the columns and the
 * payee's number. A second cursor holds the payee's master row, from which appointments and the
 * printout take the name, address and phones. The overrides supply what differs for payees, and
 * printing a period is added as a command.
 */
#include "payables/forms/payee_log.h"

#include "payables/payees.h"
#include "platform/printing/report.h"
#include "shell/appointment.h"
#include "shell/dates.h"

namespace talvs::payables {

namespace {
constexpr int noteWidth = 100; // what a clerk types into a diary entry
} // namespace

// The columns of the diary are told apart by their position in this list, so their order must be
// kept.
PayeeLog::PayeeLog(Workstation& station, const Picked& payee)
    : ContactLog(station, payee.name, apcontac,
                 {&Apcontac::number, &Apcontac::date, &Apcontac::ctime, &Apcontac::intial, &Apcontac::action,
                  &Apcontac::callback, &Apcontac::prdocname, &Apcontac::docdesc, "Action", "Initial", true, noteWidth},
                 payee.number),
      number_(payee.number),
      payee_(*this, apcustmr, {}, col(&Apcustmr::number) == payee.number)
{
    layOut(
        {.heading = payee.name,
         .commands = {Button{"Print", [this] { printPeriod(); }}.tip("Print the diary of a period").needsRow(entries_)},
         .unnamedDocument = {}});
}

void PayeeLog::addComment()
{
    unlockRows();
    add(payeeContact(number_, station().clock.now(), station().initials));
}

std::vector<std::string> PayeeLog::appointmentBody() const
{
    const Apcustmr& payee = *payee_;
    return {trimmed(payee.name),
            payee.address1,
            payee.address2,
            townLine(payee.city, payee.state, payee.zipcode),
            payee.cname1,
            "Phone: " + payee.cphone1,
            payee.cname2,
            "Phone: " + payee.cphone2,
            "Fax: " + payee.faxnumber};
}

void PayeeLog::proposeAppointment()
{
    // The cast holds because the constructor gave the base apcontac as its table. An entry without
    // a callback date proposes today.
    const Apcontac& entry = static_cast<const Apcontac&>(entries_.record());
    showAppointment(morningAppointment(entry.callback.empty() ? today() : entry.callback,
                                       trimmed(payee_->name) + " -- " + std::string(entry.action), appointmentBody(),
                                       appointmentCategory()));
}

void PayeeLog::printPeriod()
{
    const PrintTarget target = askPrintTarget();
    if (target.isNowhere())
        return;
    // Noted before the report is built from the entries, so that goTo can put the clerk back on
    // the same one after printing.
    const RowId current = entries_.key();
    const DateRange dates = drange(*this);
    printTo(target, Report{"aPcon1", entries_.records()}
                        .where(col(&Apcontac::date).within(dates))
                        .with("payee", *payee_)
                        .set("sdate", dates.first)
                        .set("fdate", dates.last));
    entries_.goTo(current);
}

} // namespace talvs::payables
