/*
 * Shows the users' rights as two pages of cards, with tick boxes on columns of the row where the
 * inherited users_ cursor stands. The constructor hands both pages to layOut; frontOffice and
 * backOffice mainly list captions with column names, and card turns such a list into boxes.
 */
#include "setup/forms/older_accounts_form.h"

namespace talvs::setup {

OlderAccountsForm::OlderAccountsForm(Workstation& station) : UserScreen(station)
{
    layOut(Pages{{"Front Office Security", frontOffice()}, {"Back Office Security", backOffice()}});
}

Item OlderAccountsForm::frontOffice()
{
    // The names are strings, so the compiler does not catch a wrong one. They do not follow the
    // card they stand on: Tax under Employee is ap4, Empl under Client is ap7 and Credit is gl6.
    return Row{
        card({{"Employee", "w1"},
              {"Add/Del", "e2"},
              {"Skills", "e1"},
              {"Pay", "e3"},
              {"Adj", "e4"},
              {"Intv", "e5"},
              {"Assign", "e7"},
              {"Tax", "ap4"}}),
        card({{"Client", "w2"},
              {"Add/Del", "l2"},
              {"Empl", "ap7"},
              {"Sales", "l3"},
              {"AR", "l4"},
              {"GM/GP", "l5"},
              {"Dirc", "l6"},
              {"Credit", "gl6"}}),
        card({{"Orders", "w3"}, {"Add/Del", "j2"}, {"Search", "j3"}, {"Employee", "j4"}, {"Assignment", "j5"}}),
        card({{"Reports", "w6"},
              {"Contact Report", "re1"},
              {"Availability List", "re2"},
              {"First Time Confirmations", "re3"},
              {"Current Employee Confirmations", "re4"},
              {"Daily Employee Confirmations", "re5"},
              {"Workers Comp Analysis", "re6"},
              {"Skill Code Analysis", "re7"},
              {"Unemployment", "re8"},
              {"Employee", "re10"},
              {"Client", "re11"},
              {"GM/GP History", "ap5"},
              {"Utilization"},
              {"Gross Sales"},
              {"Staffer Productivity"}}),
    };
}

Item OlderAccountsForm::backOffice()
{
    // System Administrator is w7, among the AP and GL ticks. The commission is a field and not a
    // tick, and is bound by member pointer, which the compiler checks.
    return Row{
        card({{"Payroll", "w5"},
              {"Generate Timesheet", "pr3"},
              {"Validate & Process", "pr2"},
              {"Posted Timecards"},
              {"Pay Calculator", "pr7"},
              {"Preview Checks"},
              {"Pay Processor"},
              {"Quarterly/Yearly", "pr9"},
              {"Advance Check", "ap9"}}),
        card({{"AR", "w4"},
              {"Invoice", "ar2"},
              {"Generate", "ar3"},
              {"Update Statement Records"},
              {"Payments", "ar4"},
              {"Statements", "ar5"},
              {"Aged Analysis Report", "ar6"},
              {"AR Summary", "ar7"}}),
        card({{"Maintenance", "w8"},
              {"Setup", "ma1"},
              {"Company Information"},
              {"Change SSN", "ma2"},
              {"Applicant/AR/AP/Bank Purge", "ma3"},
              {"Pack Data", "ma4"},
              {"Talvs Zipper"},
              {"Repair Data"},
              {"Time Card History", "ma5"},
              {"Edit Misc Transactions", "ma7"},
              {"Run Alternate Program", "ma6"},
              {"Update YTD Pay Records"},
              {"Report Editor"}}),
        Column{card({{"AP", "ap1"}, {"GL", "gl1"}, {"View Staff", "gl5"}, {"System Administrator", "w7"}}),
               Fields{{"Commision", field(users_, &Datadict::commision)}}},
    };
}

Item OlderAccountsForm::card(std::initializer_list<Line> lines)
{
    Items items;
    // A line given only a caption has a null column and becomes muted text in the same place:
    // Utilization is a label, Unemployment a tick on re8. The list's array lives only until the
    // calling expression ends, so it is read here and not kept.
    for (const auto& [caption, column] : lines)
        items.push_back(column ? Item(tick(caption, users_, column)) : Item(Label{caption}.tone(Tone::Muted)));
    return Group{"", Tiles{1, items}};
}

} // namespace talvs::setup
