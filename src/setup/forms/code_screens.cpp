/*
 * Describes code tables as data and registers a form for each. The builders return either a
 * CodeTable, shown by CodeTableForm with a unique key, or a PlainList, shown by ListForm.
 * registerCodeScreens() calls them once and hands each result to the registry with the screen's
 * identifier. To change a screen's columns, print layout or search, change its description; the
 * forms are shared.
 */
#include "setup/forms/code_screens.h"

#include "data/tax_tables.h"
#include "setup/forms/code_table_form.h"
#include "setup/forms/skill_code_form.h"
#include "setup/widgets/list_form.h"
#include "shell/registry.h"
#include "shell/screens/setup.h"

namespace talvs::setup {
namespace {

constexpr int annualAmountWidth = 12;

// The name is the first column and therefore the key, so a search finds any skill whose name
// contains the text typed.
CodeTable optionalSkills()
{
    return {.caption = "Optional Skills",
            .table = &addskill,
            .columns = {column("Name", &Addskill::sname)},
            .layout = "jobskill",
            .search = CodeTable::Search::ByPartOfName};
}

// The only column serves as key and as lead, so opening the screen erases rows without a location.
CodeTable employeeLocations()
{
    return {.caption = "Employee Locations",
            .table = &prcities,
            .columns = {column("Locations", &Prcities::city).unsorted()},
            .layout = "prcity",
            .search = CodeTable::Search::ByPartOfName,
            .barsNeedRow = true};
}

// Serves three tables, whose records must all have the TransactionCode columns. The caption names
// the screen and the heading goes on the print.
CodeTable transactionCodes(const TableInfo& table, const char* caption, const char* heading)
{
    return {.caption = caption,
            .table = &table,
            .columns = {column("Code", &TransactionCode::code), column("Text", &TransactionCode::text),
                        column("Statement Text", &TransactionCode::stmttext)},
            .layout = "arpr",
            .heading = heading};
}

// The row with the hidden code is left out of the grid by this condition, but it remains in the
// table.
CodeTable deductionTexts()
{
    return {.caption = "Deduction Text",
            .table = &prdedtxt,
            .columns = {column("Code", &Prdedtxt::t_dedcode), column("Text", &Prdedtxt::t_dedtext),
                        column("AP Code", &Prdedtxt::apcode)},
            .layout = "dedtxt",
            .shown = col(&Prdedtxt::t_dedcode) != hiddenDeductionCode};
}

// The code is still the unique key, but rows are ordered by name. A row that has a code and no
// name counts as unfilled and is erased when the screen opens.
CodeTable salespeople()
{
    return {.caption = "Salesperson Codes",
            .table = &arslsman,
            .columns = {column("Code", &Arslsman::code), column("Name", &Arslsman::name),
                        column("Commision", &Arslsman::commision)},
            .layout = "SALECODE",
            .leadColumn = &Arslsman::name};
}

// Zero is a valid rate in both columns; anything below it is refused.
CodeTable compCodes()
{
    return {.caption = "Workers Compensation Codes",
            .table = &wkcodes,
            .columns = {column("Code", &Wkcodes::wccode), column("Text", &Wkcodes::wctext),
                        column("Rate", &Wkcodes::wcrate).atLeast(0),
                        column("Emp Rate", &Wkcodes::werate).atLeast(0).unsorted()},
            .layout = "wCDE"};
}

// localTaxTable() starts from these columns, so a change to them shows on both screens.
PlainList taxTable()
{
    return {.caption = "Federal/State Tax Tables & FICA/MEDICARE %",
            .table = &prtaxtab,
            .columns = {column("Code", &Prtaxtab::tax_code),
                        column("Minimim", &Prtaxtab::tax_base).characters(annualAmountWidth),
                        column("Maximum", &Prtaxtab::tax_max).characters(annualAmountWidth),
                        column("Constant", &Prtaxtab::tax_const).characters(annualAmountWidth),
                        // The percent has no bound; what the last two mean for a state code is the calculator's.
                        column("Percent", &Prtaxtab::tax_percnt).withSign(),
                        column("Std Deduction", &Prtaxtab::tax_awhpdc).withSign(),
                        column("Option", &Prtaxtab::tax_option).withSign().characters(annualAmountWidth)},
            .layout = "TAXTAB"};
}

PlainList localTaxTable()
{
    // A copy of the seven columns above, with two added at the end. They are declared on Prtaxtab
    // but are used here over prloctab, whose records therefore need columns to match.
    GridColumns columns = taxTable().columns;
    columns.push_back(column("Res %", &Prloctab::tax_respct));
    columns.push_back(column("Locality", &Prloctab::locality).characters(18));
    return {"Local Tax Tables & Employee Portion of Unemployment", &prloctab, columns, "LOCTAB"};
}

} // namespace

// The identifiers are what the rest of the program opens these screens by, so each must stay with
// its own description.
void registerCodeScreens(ScreenRegistry& registry)
{
    registry.modal<CodeTableForm>(screens::opskill, optionalSkills());
    registry.modeless<CodeTableForm>(screens::emplocat, employeeLocations());
    registry.modal<CodeTableForm>(screens::arprcode,
                                  transactionCodes(artrnscd, "Accounts Receivable and Payroll Codes",
                                                   "Accounts Receivables and Payroll Transaction Codes"));
    registry.modal<CodeTableForm>(
        screens::apcode, transactionCodes(aptrnscd, "Account Payable Codes", "Accounts Payable Transaction Codes"));
    // The form would fall back on the caption for the print, but transactionCodes() takes both
    // texts, so the same one is given twice.
    registry.modal<CodeTableForm>(screens::bkcode,
                                  transactionCodes(bktrnscd, "Bank Transaction Codes", "Bank Transaction Codes"));
    registry.modal<CodeTableForm>(screens::dedtxt, deductionTexts());
    registry.modal<CodeTableForm>(screens::slcode, salespeople());
    registry.modal<CodeTableForm>(screens::wkcode, compCodes());
    // This form takes no description from here, so its columns can't be changed in this list.
    registry.modal<SkillCodeForm>(screens::skilcode);

    // PlainList is spelled out because a template can't deduce a type from a bare braced list. Its
    // values go by position: caption, table, columns, layout.
    registry.modeless<ListForm>(
        screens::testing_skills,
        PlainList{"Testing Skills", &softskil, {column("Testing Skill", &Softskil::so_applica)}, "PRSOFT"});
    registry.modeless<ListForm>(
        screens::referrals, PlainList{"Employee Referrals", &refer, {column("Referred By", &Refer::name)}, "REFER"});
    registry.modeless<ListForm>(screens::tax_table, taxTable());
    registry.modeless<ListForm>(screens::local_tax_table, localTaxTable());
}

} // namespace talvs::setup
