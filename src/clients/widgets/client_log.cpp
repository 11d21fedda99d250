/*
 * Shows a contact log about one client, with printing by period and the text for appointments;
 * SalesLog adds the sales diary's own fields. ClientLog passes the column mapping to ContactLog
 * and keeps its own cursor on the client, from which the print command and appointmentBody read.
 * The entries themselves are reached through the inherited `entries_`.
 */
#include "clients/widgets/client_log.h"

#include "clients/departments.h"
#include "platform/core/text.h"
#include "platform/printing/report.h"
#include "shell/appointment.h"
#include "shell/dates.h"

namespace talvs::clients {

namespace {

std::string contactBlock(const std::optional<Arcldept>& department, const char* whenNone)
{
    // A client without this department gets the caller's text in place of the block.
    if (!department)
        return whenNone;
    return joined({department->deptname, department->contact, department->phone + "  " + department->ext,
                   "Fax:" + department->fax, department->email},
                  "\n");
}

} // namespace

// The order matters: the base class and `client_` read `number` first, and `number_` moves it away
// last. `number_` must therefore stay declared after `client_`.
ClientLog::ClientLog(Workstation& station, std::string title, const TableInfo& table, std::string number, Listed listed)
    : ContactLog(station, std::move(title), table,
                 {&Arcontac::number, &Arcontac::date, &Arcontac::ctime, &Arcontac::intial, &Arcontac::action,
                  &Arcontac::callback, &Arcontac::prdocname, &Arcontac::docdesc, "Action", "Initial"},
                 number, listed),
      client_(*this, arcustmr, {}, col(&Arcustmr::number) == number),
      number_(std::move(number))
{
}

Labelled ClientLog::firstEntered()
{
    return {"First Entered", dateField(*this, field(client_, &Arcustmr::start))};
}

Button ClientLog::printButton(std::string layout)
{
    // The target and then the period are asked at each click. `layout` is captured by value
    // because the button outlives this call.
    const auto printPeriod = [this, layout] {
        const PrintTarget target = askPrintTarget();
        const DateRange dates = drange(*this);
        // Starts from the records as the log lists them and narrows them to the period; the
        // client's row and both dates go along for the layout.
        printTo(target, Report{layout, entries_.records()}
                            .where(col(&Arcontac::date).within(dates))
                            .with("client", *client_)
                            .set("sdate", dates.first)
                            .set("fdate", dates.last));
    };
    return Button{"Print", printPeriod}.needsRow(entries_);
}

std::vector<std::string> ClientLog::appointmentBody() const
{
    // The last two entries are blocks of several lines each, or the fallback text when the
    // department is not found.
    return {trimmed(client_->name),
            client_->address1,
            client_->address2,
            townLine(client_->city, client_->state, client_->zipcode),
            contactBlock(findDepartment(db(), client_->mcliid), "No Personnel Contact Attached"),
            contactBlock(findDepartment(db(), client_->apcliid), "No AP Contact Attached")};
}

SalesLog::SalesLog(Workstation& station, const Picked& client)
    : ClientLog(station, client.name, arcontac, client.number)
{
    const Field potential = field(client_, &Arcustmr::potential).radiosInRow({"Very Good", "Good", "Fair", "Poor"});
    layOut({
        .heading = client.name,
        .beside = {Fields{{"Client Potential:", potential}, firstEntered()}.across(2)},
        .columns = {column("Job", &Arcontac::joborder)},
        .details = {Row{Fields{{"Visit Type:", kindButtons()}}, Stretch{},
                        tick("Job", entries_, &Arcontac::joborder).tip("The contact concerns a job order")}},
        .commands = {printButton("arcon1")},
    });
}

// Shows a set of separate flags as one choice. The field has no column behind it: it reads through
// firstKind and writes through makeOnlyKind, both of which go by the captions in contactKinds, so
// these must differ from one another.
Field SalesLog::kindButtons()
{
    const auto firstKind = [this]() -> Value {
        // The cast holds because the constructor opens this log on `arcontac`. When several flags
        // are set, the first in the order of contactKinds is shown; when none is, the value is
        // empty.
        for (const ContactKind& kind : contactKinds)
            if (static_cast<const Arcontac&>(entries_.record()).*kind.flag)
                return kind.caption;
        return "";
    };
    const auto makeOnlyKind = [this](const Value& chosen) {
        // Every flag is assigned in a single edit, so choosing one kind clears the others. An
        // entry with two flags set keeps both until a kind is chosen.
        entries_.editRecord([&](Record& entry) {
            for (const ContactKind& kind : contactKinds)
                static_cast<Arcontac&>(entry).*kind.flag = chosen.text() == kind.caption;
        });
    };
    Choices kinds;
    for (const ContactKind& kind : contactKinds)
        kinds.emplace_back(kind.caption);
    return field(firstKind, makeOnlyKind).radiosInRow(kinds).needsRow(entries_);
}

void SalesLog::addComment()
{
    add(clientContact(number(), station().clock.now(), station().initials));
}

} // namespace talvs::clients
