/*
 * Lays out the main window on the company record and two small ones on the same record, with boxes
 * bound to columns through the cursor that CompanyScreen holds. The constructor of CompanyForm
 * fills the window from builder methods that return items and keep no state of their own. The
 * bottom row leads on: the ledger settings and the two small windows open modally, the rest
 * through screen identifiers. A rule between two columns is either a condition read from the
 * cursor or a change handler on a box.
 */
#include "setup/forms/company_form.h"

#include "data/phones.h"
#include "setup/forms/ledger_settings_form.h"
#include "shell/screens/invoicing.h"
#include "shell/screens/joborders.h"
#include "shell/screens/setup.h"

namespace talvs::setup {
namespace {

/// A label within a line of boxes.
Label aside(const char* text)
{
    return Label{text}.tone(Tone::Muted);
}

/// `popttax`: the three lines about the payee of the local services tax.
class LocalServicesTaxForm : public CompanyScreen {
public:
    explicit LocalServicesTaxForm(Workstation& station) : CompanyScreen(station, "Modify LST Data")
    {
        setContents(Fields{{"Line 1", box(&Prclient::optpayee1)},
                           {"Line 2", box(&Prclient::optpayee2)},
                           {"Line 3", box(&Prclient::optpayee3)}});
        setOpeningSize(420, 0);
    }
};

/// `assgmemo`: the text that assignment timecards print.
class AssignmentTextForm : public CompanyScreen {
public:
    explicit AssignmentTextForm(Workstation& station) : CompanyScreen(station, "Assignment Information")
    {
        setContents(box(&Prclient::assgnot).named("Assignment Information").lines(14).characters(80).takesTabs());
    }
};

} // namespace

CompanyScreen::CompanyScreen(Workstation& station, const char* caption) : Screen(station, caption)
{
    // Set in the base constructor, so each window built on this class lets go of the record on a
    // refresh without any code of its own.
    onRefresh([this] { company_.unlock(); });
}

CompanyForm::CompanyForm(Workstation& station) : CompanyScreen(station, "Company Information")
{
    using P = Prclient;
    // The braces fill AddressColumns by position: name, contact, two address lines, city, state,
    // zip, phone, fax. All nine members have the same type, so two swapped columns would still
    // compile and put a value in the wrong box.
    setContents(Column{
        Row{address("Corporate Address", {&P::clt_name, &P::clt_conta, &P::clt_addr, &P::clt_addr2, &P::clt_city,
                                          &P::clt_state, &P::clt_zip, &P::clt_phone, &P::clt_fax}),
            address("Local Address", {&P::l_name, &P::l_contact, &P::l_addr, &P::l_addr2, &P::l_city, &P::l_state,
                                      &P::l_zip, &P::l_phone, &P::l_fax}),
            Column{federalTax(), localTax()}},
        Row{stateTax(), Column{financeCharges(), grossMargin()}, Column{screenings(), cardCreation()},
            Column{
                alternateLayout("Alternate check", &P::c_paycheck, &P::p_paycheck, "Pick an alternate check form."),
                alternateLayout("Alternate Invoice", &P::c_invoice, &P::p_invoice, "Pick an alternate invoice form."),
                alternateLayout("Alternate Timecard", &P::c_timecard, &P::p_timecard)}},
        options(),
        commands(),
    });
}

Item CompanyForm::address(const char* caption, const AddressColumns& columns)
{
    return Group{caption, Fields{
                              {"Name", box(columns.name).trimmed()},
                              {"Contact", box(columns.contact).trimmed()},
                              {"Address1", box(columns.line1).trimmed()},
                              {"Address2", box(columns.line2).trimmed()},
                              {"City", box(columns.city).trimmed().characters(16), aside("State"),
                               box(columns.state).trimmed().named("State"), aside("Zip"),
                               box(columns.zip).trimmed().upperCase().named("Zip")},
                              {"Phone", box(columns.phone).mask(phoneMask), aside("Fax"),
                               box(columns.fax).mask(phoneMask).named("Fax")},
                          }};
}

Item CompanyForm::federalTax()
{
    return Group{"Federal Tax Information", Fields{
                                                {"Federal ID", box(&Prclient::clt_fid)},
                                                {"Fed Unemp.Tax Limit", figure(&Prclient::clt_flmt).withSign()},
                                                {"Fed Unemp.Tax Rate %", figure(&Prclient::clt_frate)},
                                            }};
}

Item CompanyForm::stateTax()
{
    using namespace taxable_method;
    // The lambda reads the record anew at each call, so the percent box can follow the method now
    // chosen, not the one at opening. By the tips, an invoice of 1000 with 700 of pay cost, a
    // percent of 0.50 and a rate of 0.06 is taxed 60 for blank, 30 for A (on 500) and 18 for B (on
    // 300).
    const Condition taxesAShare = [this] { return company_->calsatax == share; };
    return Group{
        "State Tax Information",
        Fields{
            {"State ID", box(&Prclient::clt_sid).characters(15)},
            {"St. Unemp.Tax Limit", figure(&Prclient::clt_slmt).withSign()},
            {"St. Unemp.Tax Rate %", figure(&Prclient::clt_srate)},
            {"St. Sales Tax Rate", figure(&Prclient::stax).withSign().tip("A fraction: 0.06 for 6%")},
            {"Taxable Method", box(&Prclient::calsatax)
                                   .choices({whole, share, margin})
                                   .tip("Blank taxes the whole invoice, A the Taxable Percent of it, B what is left "
                                        "after the cost of the pay")},
            {"Taxable Percent",
             figure(&Prclient::taxaper).withSign().enabledIf(taxesAShare).tip("A fraction: 0.50 for half")},
        }};
}

Item CompanyForm::localTax()
{
    return Group{"Local  Tax Authority", Fields{{"Local ID", box(&Prclient::clt_lid).upperCase()}}};
}

Item CompanyForm::financeCharges()
{
    // The mask .9999 has no place before the point, so 18% is typed as .1800, and a rate of one or
    // more does not fit. The terms take three digits, at most 999 days.
    return Group{"Finance Charge Defaults",
                 Fields{
                     {"Finance Charge Rate", figure(&Prclient::fchgrt).mask(".9999").tip("A fraction: .0150 for 1.5%")},
                     {"Finance ChargeTerms",
                      figure(&Prclient::fterm).mask("999").tip("Days before an invoice draws finance charges")},
                 }};
}

Item CompanyForm::grossMargin()
{
    // Each figure has another base. By the tips, with billing of 1000 and pay of 700, an overhead
    // of 0.05 comes to 50 and payroll taxes of .1000 to 70, while the additional dollars are a
    // flat amount.
    return Group{"Gross Margin / Gross Profit",
                 Fields{
                     {"Overhead ", figure(&Prclient::clover).withSign().tip("A fraction of billing")},
                     {"Payroll Taxes", figure(&Prclient::cltaxes).mask(".9999").tip("A fraction of pay")},
                     {"Additional Dollars", figure(&Prclient::cldoll).withSign().tip("Taken off each profit figure")},
                 }};
}

Item CompanyForm::screenings()
{
    const Label days = aside("Days Valid");
    return Group{"Drug / Police Check", Fields{
                                            {"Drug Screen", box(&Prclient::ds).mask("999"), days},
                                            {"Local Check", box(&Prclient::lp).mask("999"), days},
                                            {"State Check", box(&Prclient::sp).mask("999"), days},
                                        }};
}

Item CompanyForm::cardCreation()
{
    // The two calls name the same columns in opposite order, which makes each box clear the other.
    // Both may be off, as clearing a box touches nothing else.
    return Group{"Create Cards", eitherOr("From Schedule", &Prclient::cardgen, &Prclient::calgen),
                 eitherOr("From Calendar", &Prclient::calgen, &Prclient::cardgen)};
}

/// Amounts and rates are drawn equally wide, so that they line up.
Field CompanyForm::figure(const ColumnRef& column)
{
    return box(column).characters(11);
}

Field CompanyForm::eitherOr(const char* caption, bool Prclient::*own, bool Prclient::*other)
{
    // The handler runs after this call has returned, so the two member pointers are captured by
    // copy; captured by reference they would dangle.
    return box(own).caption(caption).onChange([=, this] {
        // Only a box that was just ticked clears its partner. With cardgen on, ticking calgen
        // finds calgen true and sets cardgen to false; if that ran the partner's handler, it would
        // read false and stop, so the two cannot chase each other.
        if ((*company_).*own)
            company_.set(other, false);
    });
}

Item CompanyForm::options()
{
    // By the tips both limits are exclusive: with 1000 as the net pay flag a check of 1000.01 is
    // flagged and one of 1000 is not, and with 30 days an assignment must last 31 to set the
    // unemployment flag.
    return Group{"",
                 Row{box(&Prclient::invcont).caption("Contact Name On Invoices"),
                     box(&Prclient::birthday).caption("Birthday Message on Checks"),
                     box(&Prclient::cp_n_nam).caption("Customer Number on Checks"),
                     box(&Prclient::usener)
                         .caption("Use NER/Texting Flag")
                         .tip("Show NER/Texting status on Joborder when checked.")},
                 Fields{{"Permanent Employee Message for Invoice", box(&Prclient::permmess).characters(50)},
                        {"Net Pay Flag", box(&Prclient::ovrnet).withSign().tip("Checks above this amount are flagged")},
                        {"Unemp. Flag",
                         box(&Prclient::lump)
                             .mask("999")
                             .tip("Ending an assignment of more days than this sets the employee's unemployment flag")}}
                     .across(3)};
}

Item CompanyForm::alternateLayout(const char* caption, const ColumnRef& pick, const ColumnRef& prompt, const char* tip)
{
    return Group{caption, Row{box(pick).caption("Pick").tip(tip), box(prompt).caption("Prompt").tip(tip)}};
}

std::string CompanyForm::webPasswordHeld()
{
    // The password is the workstation's own, so another workstation may hold one while this one does not.
    try {
        return holdsWebPassword(station().home.directory(), db()) ? "This workstation holds the web password."
                                                                  : "This workstation holds no web password.";
    } catch (const Refusal&) {
        // The text comes from a label's function, so a Refusal is answered with a sentence here
        // instead of leaving the label without one. Exceptions of other types pass through.
        return "This workstation cannot open its own folder of secrets.";
    }
}

Item CompanyForm::commands()
{
    // Users and Ledger need the administrator's right, and the assignment text needs a record to
    // edit. Web PW hands over a refresh of this window, because the label beside it reports
    // whether a password is held and could otherwise show the earlier answer.
    return Row{
        Button{"&Users", [this] { open(screens::syssecur); }}.needs(Right::SystemAdministrator),
        Button{"&Ledger", [this] { openModal<LedgerSettingsForm>(); }}.needs(Right::SystemAdministrator),
        Button{"LS&T", [this] { openModal<LocalServicesTaxForm>(); }}.tip("The payee of the local services tax"),
        Button{"&Assg", [this] { openModal<AssignmentTextForm>(); }}.needsRow(company_).tip(
            "The text on assignment timecards"),
        Button{"&Follow Up", [this] { open(screens::foldate); }}.tip("The days to a job order's follow-ups"),
        Button{"&Web PW", [this] { open(screens::altforms, {}, [this] { refresh(); }); }}.tip(
            "This workstation's password of the web applicant service"),
        Label{[this] { return webPasswordHeld(); }}.tone(Tone::Muted).named("Web password"),
        Stretch{},
        CloseButton{},
    };
}

} // namespace talvs::setup
