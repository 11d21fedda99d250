/*
 * Lays out the client form and ties its boxes and buttons to the command methods. Two cursors
 * drive the page: one walks the clients the user may see, and the other follows it to the
 * department chosen as main contact. Captions and conditions that depend on the client are passed
 * as functions reading the cursor, so they need no update code here when the client changes.
 * Moving to another client, activating the form and opening it each refresh the stored billing
 * contact. The cards are built once, in the constructor, by one method for each card.
 */
#include "clients/forms/client_form.h"

#include "clients/widgets/pickers.h"
#include "platform/core/text.h"
#include "platform/forms/command_group.h"
#include "platform/forms/end_stops.h"
#include "shell/screens/assignments.h"
#include "shell/screens/documents.h"
#include "shell/screens/joborders.h"
#include "shell/screens/profitability.h"
#include "shell/screens/receivables.h"

namespace talvs::clients {

namespace {

using C = Arcustmr;

// Also the length at which the web address caption is cut.
constexpr int textWidth = 30; // characters of the longer boxes and buttons

} // namespace

// The title is a function and not a text because client_ does not exist yet when the base class is
// constructed, and because the title changes with the client. The filter on client_ holds for
// every move of the cursor, so the search commands need no test of their own for the right to view
// staff.
ClientForm::ClientForm(Workstation& station, const screens::ClientArgs& args)
    : Screen(station, [this] { return trimmed(client_->name) + "  --  " + trimmed(client_->number); }),
      client_(*this, arcustmr, {&C::name}, visibleClients(can(Right::ViewStaff))),
      mainContact_(*this, arcldept)
{
    // The starting client is sought before the move handler is registered, so this seek does not
    // trigger a refresh. The handler given to onOpen makes the first one.
    if (!args.number.empty())
        startOn(args.number);
    // The main contact is the department whose cliid equals the client's mcliid. If there is none,
    // mainContact_ has no row.
    mainContact_.follow(client_, &Arcldept::cliid, &C::mcliid);
    client_.onMove([this] { followClient(); });
    // Activation counts as well as movement, because the departments may have been edited while
    // another screen was in front.
    onActivate([this] { followClient(); });

    setContents(Column{
        header(),
        Tiles{3, {identityCard(), contactCard(), salesCard(), primaryAddressCard(), billingAddressCard(), termsCard()}},
        notesCard(),
        commandBar(),
    });
    onOpen([this] {
        // The refresh copes with an empty cursor by itself, but the Find button needs a row, so it
        // gets the focus only when there is a client.
        followClient();
        if (client_.hasRow())
            find_.focus();
    });
}

Item ClientForm::header()
{
    // Tells an empty cursor from a client whose name is still blank, which would otherwise both
    // give an empty heading.
    const auto name = [this]() -> std::string {
        if (!client_.hasRow())
            return "No client";
        return isBlank(client_->name) ? "New client" : client_->name;
    };
    return Row{
        Label{name}.heading(),
        Label{"Do Not Service"}.bold().tone(Tone::Alert).visibleIf([this] { return client_->overcred; }),
        Stretch{},
        searchButton("Find", [this](By by) { findInList(by); }).needsRow(client_).as(find_),
        searchButton("Search", [this](By by) { search(by); })
            .tip("'Left click for name -- right click for number'")
            .needsRow(client_),
        button("?", "Locate A Name Fragment ", [this] { findFragment(); }).compact(),
        navigatorStoppingAtEnds(client_)
            .tips({"Go to top of file", "Go to previous record", "Go to next record", "Go to bottom of file"})
            .needsRow(client_),
        Button{"Add", [this] { add(); }}
            .tip("Add a new client.")
            .onRightClick("put a visit into the calendar", [this] { makeAppointment(); })
            .needs(Right::AddDeleteClient),
        button("Del", "Delete this client.", [this] { erase(); }).needs(Right::AddDeleteClient),
    };
}

Item ClientForm::identityCard()
{
    // The caption shows an address of up to 30 characters whole. One of 31 or more is cut to its
    // first 30 and gains an ellipsis. Clicking goes by the stored address and not by this caption,
    // so the cut does no harm.
    const auto website = [this]() -> std::string {
        const std::string address = trimmed(client_->website);
        if (address.empty())
            return "Company Web Site";
        return length(address) > textWidth ? left(address, textWidth) + "…" : address;
    };
    // A client marked "Do Not Service" has its name on red.
    const auto doNotService = [this] { return client_->overcred ? Tone::Stop : Tone::Normal; };
    // The name box is bound to name_ so that adding a client can put the focus there. A changed
    // name is compared with the other clients, which leads to a warning and not to a correction.
    return Group{
        "Client",
        Fields{
            {"Name", capitals(&C::name).as(name_).wash(doNotService).onChange([this] { warnOfNamesake(); })},
            {"Desc.", capitals(&C::location)},
            {"Type",
             button([this] { return typeName(); }, "The type of this client's new job orders", [this] { chooseType(); })
                 .named("Type")
                 .characters(20)},
            {"Web", Label{website}
                        .named("Website")
                        .tabStop()
                        .onClick([this] { visitWebsite(); })
                        .onRightClick("enter the address", [this] { editWebsite(); })
                        .needsRow(client_)},
        },
    };
}

Item ClientForm::contactCard()
{
    // Covers both a client with no contact chosen and one whose chosen department is gone, since
    // either leaves the following cursor without a row.
    const auto contact = [this]() -> std::string {
        return mainContact_.hasRow() ? mainContact_->contact : "Choose a contact…";
    };
    // The fields here belong to the department and not to the client, so they are read-only, and a
    // right click opens the departments for editing. The button also needs a client number,
    // because departments are looked up by it.
    return Group{
        "Main Contact",
        Fields{
            {"Contact",
             button(contact, "Left Click to Select Department Contact/Right Click To Edit", [this] { chooseContact(); })
                 .named("Contact")
                 .characters(textWidth)
                 .onRightClick("edit", [this] { openDepartments(); })
                 .enabledIf([this] { return !isBlank(client_->number); })},
            {"Department", field(mainContact_, &Arcldept::deptname).readOnly()},
            {"Phone", field(mainContact_, &Arcldept::phone).readOnly(), Label{"Ext"}.tone(Tone::Muted),
             field(mainContact_, &Arcldept::ext).readOnly().named("Ext")},
        },
    };
}

Item ClientForm::primaryAddressCard()
{
    return Group{"Primary Address", Fields{addressLines(&C::address1, &C::address2, &C::city, &C::state, &C::zipcode)}};
}

Item ClientForm::billingAddressCard()
{
    std::vector<Labelled> lines = addressLines(&C::baddress, &C::baddress2, &C::bcity, &C::bstate, &C::bzip);
    // Attn is read-only because it is a copy of the payables contact: text typed here would be
    // replaced at the next refresh for a client that has such a department.
    lines.emplace_back("Attn:", capitals(&C::bname).readOnly().tip("Edit Attn by editing Contact in Dept Name AP"));
    return Group{"Billing Address", Fields{lines}};
}

Item ClientForm::salesCard()
{
    return Group{
        "Sales Person",
        Fields{{"Sales", salespersonBox(&C::csalesman, "Right click for salesperson selection.")},
               {"Prospects", salespersonBox(&C::salesman, "Right click for prospect list.")}},
        Tiles{2, {tick("Active Client", client_, &C::cstatus), tick("Include In Mailing", client_, &C::mailit)}},
    };
}

Item ClientForm::termsCard()
{
    // With no ledger chosen, only the dashes are left as the caption.
    const auto ledger = [this] { return proper(client_->lednum + " -- " + client_->ledname); };
    // The two rates are entered as decimals, so seven percent is typed as 0.07. The days and both
    // rates have zero as their lower limit.
    return Group{
        "Terms",
        Tiles{2, {tick("Invoice", client_, &C::invoice), tick("Statement", client_, &C::prstate)}},
        Fields{
            {"Invoice Ledger #",
             button(ledger, "Select income ledger number/Right click to clear", [this] { chooseLedger(); })
                 .named("Invoice Ledger #")
                 .characters(24)
                 .onRightClick("clear", [this] { setLedger({}); })},
            {"Terms Days", field(client_, &C::chgdaysold).atLeast(0).tip("Enter payment terms for this client.")},
            {tick("Sales Tax % (Dec)", client_, &C::salestax),
             field(client_, &C::staxper).atLeast(0).named("Sales tax rate").tip("Entered as a Decimal Value")},
            {tick("Finance Charge", client_, &C::financechg),
             field(client_, &C::fchgrt).atLeast(0).named("Fin Chg (Dec)"), Label{"Fin Chg (Dec)"}.tone(Tone::Muted)},
        },
    };
}

Item ClientForm::notesCard()
{
    return Group{
        "Notes",
        field(client_, &C::cdata).named("Notes").lines(5).tip("Open field for any data related to this client.")};
}

Item ClientForm::commandBar()
{
    // Makes the click action for the screens that take just a number and a name. The inner
    // function copies the screen key, which outlives this method, and calls picked() only on the
    // click, so it passes the client shown then and not the one shown when the page was built.
    const auto opening = [this](ScreenKey<Picked> screen) { return [this, screen] { open(screen, picked()); }; };
    // The right is required inside the action and not set on the button, so the right-click search
    // on the same button does not ask for it.
    const auto openTitles = [this] {
        require(Right::ClientUsage);
        open(screens::aradskl, client_->number);
    };
    const auto openCalendar = [this] {
        open(screens::month_view, {screens::calendar_mode::client, client_->number, today()});
    };
    // The shares at the end equal the number of buttons in each group: three, three, two, two and
    // two. They have to be kept in step when a button is added or moved to another group.
    return Row{
        commandGroup(
            "Selling",
            {button("SALES", "View sales information.", opening(screens::arcontac)).needs(Right::ClientSales),
             button("USAGE", "Left click to add titles for reverse searching on clients -- Right click to search.",
                    openTitles)
                 .onRightClick("search", [this] { open(screens::srchcli, client_->location); }),
             button("MARK%", "Profit Calculator",
                    [this] {
                        // This screen receives the address of the client cursor besides the
                        // number, so client_ has to stay alive for as long as that screen uses it.
                        open(screens::gmwork, {client_->number, &client_});
                    })
                 .needs(Right::ClientMarkup)}),
        commandGroup("Staffing",
                     {button("Orders", "View Client Joborders", [this] { open(screens::joborder, {client_->number}); })
                          .needs(Right::ClientOrders),
                      button("EMPL", "View employees assigned to this client by startdate and status",
                             [this] { openActivity(); })
                          .needs(Right::ClientEmployees),
                      button("Cal", "Client Schedule", openCalendar)}),
        commandGroup("On Site", {button("DEPT", "Add department information", [this] { openDepartments(); }),
                                 button("DIRC", "Enter directions to this clients location.",
                                        [this] { open(screens::dirc, client_->number); })
                                     .needs(Right::ClientDirections)}),
        commandGroup("Account",
                     {button("AR", "View AR transactions.", opening(screens::ctrans)).needs(Right::ClientAccount),
                      button("GM/GP", "View gross margin gross profit data.", opening(screens::profit))
                          .needs(Right::ClientGrossMargin)}),
        commandGroup("Documents",
                     {button("Print", "Print client information.", [this] { printRecord(); }).needs(Right::PrintClient),
                      button("M", "Left Click for Mass Mail Merge/Right Click For Individual Mail Merge",
                             [this] { open(screens::mailmrg); })
                          .onRightClick("individual merge", opening(screens::clidocs))
                          .needs(Right::ClientMailMerge)}),
    }
        .shares({3, 3, 2, 2, 2});
}

// Both address cards use this, with their own columns. It returns a plain list of lines so that
// the billing card can append its Attn line.
std::vector<Labelled> ClientForm::addressLines(const ColumnRef& street, const ColumnRef& suite, const ColumnRef& city,
                                               const ColumnRef& state, const ColumnRef& zip)
{
    return {
        {"Address", capitals(street)},
        {"Suite", capitals(suite)},
        {"City", capitals(city)},
        {"State", field(client_, state).upperCase(), Label{"Zip"}.tone(Tone::Muted),
         field(client_, zip).upperCase().named("Zip")},
    };
}

Field ClientForm::capitals(const ColumnRef& column)
{
    // Trimming keeps stray blanks out of names and addresses, which are compared and printed
    // elsewhere.
    return field(client_, column).upperCase().trimmed().characters(textWidth);
}

Field ClientForm::salespersonBox(const ColumnRef& column, std::string tip)
{
    // The column is captured by value because the click comes after this method has returned, when
    // the reference may no longer be valid. The code already in the box is passed to the picker.
    return field(client_, column).upperCase().tip(std::move(tip)).onRightClick("choose", [this, column] {
        client_.set(column, locsales(db(), client_.get(column).text()));
    });
}

/// A button that needs a client.
Button ClientForm::button(LiveText caption, std::string tip, Action action)
{
    // The row condition is added here so that no caller can forget it. The Add button is built
    // directly from Button instead, because it must also work when there is no client.
    return Button{std::move(caption), std::move(action)}.tip(std::move(tip)).needsRow(client_);
}

} // namespace talvs::clients
