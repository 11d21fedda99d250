/*
 * Builds the client and department cards of the job order screen and handles their buttons. Much
 * of what the cards show is given as functions that read the cursors in current_, so the same
 * items can follow when another order or client becomes current. Choosing a department changes the
 * order's cliid and not the department itself.
 */
#include "joborders/forms/client_panel.h"

#include "clients/widgets/pickers.h"
#include "joborders/forms/appointments.h"
#include "platform/forms/badge.h"
#include "shell/prompts.h"
#include "shell/screens/clients.h"

namespace talvs::joborders {
namespace {

constexpr int textWidth = 28; // characters of the longer boxes

} // namespace

Item ClientPanel::clientCard()
{
    const Cursor<Arcustmr>& client = current_.client;
    // The lambda holds a reference to the cursor and not to its row, so it reads whichever client
    // is current when it is called.
    const auto creditTone = [&client] { return client->overcred ? Tone::Alert : Tone::Normal; };
    const auto address = [&client] {
        // Empty parts drop out with their separators: a town without a state gives "Troy, 45373",
        // and a state without a town gives "OH 45373". A blank second address line drops out too,
        // which is why a line break is then added at the end.
        const std::string town =
            joinedFilled({client->city, joinedFilled({client->state, client->zipcode}, " ")}, ", ");
        // Always three lines, so that nothing shifts from one order to the next.
        return joinedFilled({client->address1, client->address2, town}, "\n") + (isBlank(client->address2) ? "\n" : "");
    };
    return Group{
        [this] { return trimmed("Client " + current_.order->custno); },
        Badge{Label{[&client] { return client->name; }}.bold().tone(creditTone).named("Client name"), creditTone},
        Row{Badge{Label{address}.named("Client address"), [] { return Tone::Normal; }}, Stretch{},
            Button{"Record", [this] { call_cli(); }}
                .tip("Click to view Customer Record/ Right Click To Add Outlook Appt")
                .onRightClick("add an appointment", [this] { addAppointment(); })
                .needs(Right::JobOrderClient)
                .needsRow(client)},
    };
}

Field ClientPanel::departmentBox(const ColumnRef& column)
{
    return field(current_.department, column).readOnly().skipped();
}

Item ClientPanel::departmentCard()
{
    // Without a department row the button invites a choice, so it is of use to an order that has
    // none yet.
    const auto department = [this] {
        return current_.department.hasRow() ? upper(current_.department->deptname) : "Choose…";
    };
    const auto contact = [this] { return upper(current_.department->contact); };
    const auto openDepartments = [this] {
        screen_.open(screens::clidept, {current_.order->custno, current_.client->name}, [] {});
    };
    return Group{
        "Department",
        Fields{
            {"Name",
             Button{department, [this] { chooseDepartment(); }}
                 .named("Department")
                 .characters(textWidth)
                 .tip("Click to Select Department Contact")
                 .needs(Right::DepartmentFilter)
                 .needsRow(current_.client),
             Button{"Dept", openDepartments}.tip("Department Information").compact().needsRow(current_.order)},
            {"Contact", shown(contact).characters(textWidth)},
            {"Phone", departmentBox(&Arcldept::phone), Fields{{"Ext", departmentBox(&Arcldept::ext)}}},
            {"Fax", departmentBox(&Arcldept::fax)},
            {"Email",
             mailField(screen_, departmentBox(&Arcldept::email).characters(textWidth)).tip("Email This Department")},
        },
    };
}

void ClientPanel::call_cli()
{
    // The client comes from the job number and not from the client cursor.
    screen_.open(screens::clientad, {clientOfJob(current_.order->jobno)}, [] {});
}

void ClientPanel::addAppointment()
{
    showAppointment(clientAppointment(*current_.order, *current_.client, *current_.department, screen_.today()));
}

void ClientPanel::chooseDepartment()
{
    Cursor<Joborder>& order = current_.order;
    // The picker gets the order's present cliid along with the client number, and its answer is
    // stored in the order.
    order.set(&Joborder::cliid, clients::seledept(screen_.db(), order->custno, order->cliid));
}

} // namespace talvs::joborders
