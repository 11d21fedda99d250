// The entries of the Reports menu that the reports area prints.
#include "shell/screens/reports.h"

#include "shell/main/menu_table.h"

namespace talvs::menus {
namespace {

using namespace menu_steps;

// Returns one finished popup, unlike the two functions below, because shell() sets up no popup of
// this name.
MenuEntry staffingReports()
{
    // Covers five entries: the two Current Confirmations and the three Calendar Confirmations.
    constexpr Right current = Right::CurrentConfirmations;
    constexpr Right daily = Right::DailyConfirmations;
    // Covers Assignments Ended as well as the two entries of the Job Orders Ending popup.
    constexpr Right ending = Right::JobOrdersEnding;
    // The last entry, for screening expirations, shares its right with the optional skills
    // expiration in employeeReports().
    return popup("Staffing Reports",
                 {
                     entry("Contact Report", Right::ContactReport, screens::applcant),
                     entry("Availability List", Right::AvailabilityList, screens::getavltp),
                     popup("Current Confirmations", {entry("By Client Type", current, screens::actjob),
                                                     entry("By Staffer", current, screens::actjobs)}),
                     popup("Daily Confirmations",
                           {entry("By Client", daily, screens::daily), entry("By Staffer", daily, screens::dailysd)}),
                     popup("Calendar Confirmations", {entry("Client Type", current, screens::actjob_cal),
                                                      entry("Employee", current, screens::actjobe_cal),
                                                      entry("Staffer", current, screens::actjobs_cal)}),
                     popup("Job Orders Ending", {entry("By Client", ending, screens::edaily),
                                                 entry("By Staffer", ending, screens::edailysd)}),
                     entry("Assignments Ended", ending, screens::endassign),
                     entry("Unemployment", Right::UnemploymentReport, screens::emplump),
                     entry("Drug Screen/Police Expirations", Right::ScreeningReport, screens::drugdate),
                 });
}

// Returns bare entries with no popup around them, because shell() already puts an Employee Reports
// popup under Reports and reports() fills that one.
std::vector<MenuEntry> employeeReports()
{
    // One right for the whole Rosters/Labels popup, its nested Birthday popup included: seven
    // entries in all.
    constexpr Right rosters = Right::EmployeeReports;
    // Outside the roster popup the entries name rights one by one, except W2 Count, which asks
    // only that a user is logged in.
    return {
        popup("Rosters/Labels",
              {
                  entry("By Name", rosters, screens::emplnam),
                  entry("By Number", rosters, screens::emplnam_by_number),
                  entry("By Custom Skill Screen", rosters, screens::empskill),
                  entry("By W11", rosters, screens::w11),
                  entry("Label", rosters, screens::emp),
                  popup("Birthday",
                        {entry("List", rosters, screens::dobreport), entry("Label", rosters, screens::emp_birthday)}),
              }),
        entry("Employee Deduction Report", Right::EmployeeDeductionsReport, screens::emplded),
        entry("Referral", Right::ReferralReport, screens::referal),
        entry("Benefit Eligibility", Right::BenefitEligibility, screens::genben),
        entry("Callback", Right::EmployeeCallbackReport, screens::calbacke),
        entry("Alien Expiration", Right::AlienExpiration, screens::alienexp),
        entry("Optional  Skills Expiration", Right::ScreeningReport, screens::getoptskilcode),
        entry("Placement Verification", Right::PlacementVerification, screens::placever),
        entry("Applicant Tracking", Right::ApplicantTracking, screens::apptrack),
        entry("Temp Experience", Right::TemporaryExperience, screens::tempexp_report),
        entry("W2 Count", loggedIn, screens::w2_count),
        entry("First Time Confirmations", Right::FirstTimeConfirmations, screens::getesda),
    };
}

// Bare entries again, for the Client Reports popup that shell() sets up.
std::vector<MenuEntry> clientReports()
{
    // Not the right of the same local name in employeeReports(): this one is for clients, so a
    // user can have the client rosters without the employee ones.
    constexpr Right rosters = Right::ClientReports;
    // Covers the two Client Falloff entries and the two contact lists here, and also Weekly Sales
    // Analysis in the management reports.
    constexpr Right sales = Right::WeeklySalesAnalysis;
    return {
        popup("Roster/Labels",
              {
                  entry("By Name", rosters, screens::custnam),
                  entry("By Number", rosters, screens::custnam_by_number),
                  entry("By Date", rosters, screens::custnam_by_date),
                  entry("Label", rosters, screens::client_labels),
                  entry("Label With Attn Line", rosters, screens::client2),
                  entry("Client Roster/Label By Salesperson", rosters, screens::sales_client_active),
              }),
        popup("Client Falloff", {entry("Invoice Date", sales, screens::notinvoicedclient),
                                 entry("Contact Date", sales, screens::quendrix_contact)}),
        entry("Contacts By Salesperson", sales, screens::client_contact),
        entry("Contacts By Staffer", sales, screens::ch_staffer),
        entry("Callback", Right::ClientCallbackReport, screens::callback),
    };
}

} // namespace

// Adds to submenus that other areas fill too. The gaps between the numbers belong to them: in
// Client Reports this function takes 10, 30 and 50, while profitability() takes 20 and 40. Check
// the other areas before using a free-looking number.
void reports(MenuTable& menu)
{
    menu.put({"Reports"}, 10, {staffingReports()});
    // The path repeats the popup's caption as shell() spells it, so a change of caption has to be
    // made in both places.
    menu.put({"Reports", "Employee Reports"}, 10, employeeReports());

    const MenuTable::Path clients{"Reports", "Client Reports"};
    menu.put(clients, 10, clientReports());
    // One right opens both forms of the report, with pay and without.
    menu.put(clients, 30,
             {entry("Utilization Report", Right::Utilization, screens::utiliza),
              entry("Utilization Report w/Pay", Right::Utilization, screens::payutiliza)});
    // Put apart from the group at 30 because the gross sales entries of profitability() come
    // between them at 40.
    menu.put(clients, 50, {entry("Sales By Hours", Right::GrossSales, screens::salesfighr)});

    const MenuTable::Path management{"Reports", "Management Reports"};
    // Stands alone because profitability() places its sales and productivity reports at 20, ahead
    // of the next entry at 30.
    menu.put(management, 10, {entry("Weekly Sales Analysis", Right::WeeklySalesAnalysis, screens::salesrep)});
    // A program that is not part of the system, which the entry says is not available.
    menu.put(management, 30, {entry("Hire Act Retention Credit", Right::StafferInvoicesAndCallService, "retention")});

    // Also the right of the analysis by check, which profitability() puts at 20 between the two
    // groups here.
    constexpr Right analysis = Right::WorkersCompAnalysis;
    const MenuTable::Path workersComp{"Reports", "Workers Comp Analysis"};
    menu.put(workersComp, 10, {entry("Workers Comp Analysis From Timecards", analysis, screens::wcdates)});
    // Skill Code Analysis has its own right, so it can be granted without the compensation reports
    // beside it.
    menu.put(workersComp, 30,
             {entry("Workers Comp Analysis By Client", analysis, screens::wcclient),
              entry("Workers Comp Analysis By Client Summary", analysis, screens::wcclient2),
              entry("Skill Code Analysis", Right::SkillCodeAnalysis, screens::skdates)});

    // One right for all six entries of this submenu here, and for the check register by employee
    // that checkrun() adds at 40.
    constexpr Right daily = Right::DailyPayReports;
    const MenuTable::Path dailyPay{"Reports", "Daily Pay Reports"};
    // Daily GMGP from profitability() follows this group at 20, under a right of its own.
    menu.put(dailyPay, 10,
             {entry("Daily Billing", daily, screens::dailybilling),
              entry("Daily Check Register", daily, screens::ckregister),
              entry("Daily Check Register Summary", daily, screens::summaryckreg)});
    menu.put(dailyPay, 30,
             {entry("Weekly Check Register", daily, screens::ckregisterwk),
              entry("Weekly Check Register Summary", daily, screens::summaryckregwk),
              entry("Possible Overtime", daily, screens::poss_ot)});
}

} // namespace talvs::menus
