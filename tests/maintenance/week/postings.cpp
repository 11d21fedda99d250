// The postings of the maintenance area that a user can press: each is interrupted and killed at every write by the
// nothing-lost tests, and pressed on its screen.
#include "week/nothing_lost/postings.h"

#include "data/contacts.h"
#include "data/employees.h"
#include "data/skills.h"
#include "maintenance/applicant_purge.h"
#include "maintenance/employee_number.h"
#include "maintenance/pack_data.h"
#include "maintenance/statements.h"
#include "platform/forms/row_source.h"
#include "shell/screens/maintenance.h"
#include "week/nothing_lost/steps.h"

namespace talvs::nothing_lost {
namespace {

/// Contacts from before the cut-off that Pack Data proposes on the agency's Wednesday, 1 January 2025.
void addOldContacts(Clerk& clerk)
{
    std::vector<Prcontac> old(3);
    for (std::size_t i = 0; i < old.size(); ++i) {
        old[i].emp_number = clerk.db().from(premploy).first().value().emp_number;
        old[i].con_date = Date(2024, 3, static_cast<int>(i + 1));
    }
    clerk.db().insertAll(prcontac, old);
}

const maintenance::DatedPurge& contactPurge()
{
    return maintenance::datedPurges().at(2);
}

void purgeContacts(Clerk& clerk)
{
    maintenance::purge(clerk.db(), contactPurge(), maintenance::proposedCutoff(wednesday));
}

/// A second and a third skill check list for the first employee.
void repeatSkillLists(Clerk& clerk)
{
    Pallskill copy = clerk.db().from(pallskill).first().value_or(Pallskill{});
    std::vector<Pallskill> copies(2, copy);
    clerk.db().insertAll(pallskill, copies);
}

void mendSkillLists(Clerk& clerk)
{
    maintenance::uniquePallskill(clerk.db());
}

constexpr auto idleApplicant = "999000077";

/// An applicant entered long ago who was never paid, placed or called since, with a contact and a skill list.
void addIdleApplicant(Clerk& clerk)
{
    clerk.db().transaction([&] {
        clerk.db().insert(premploy, {.emp_number = idleApplicant, .emp_name = "IDLE, IVY", .emp_status = "AVL"});
        clerk.db().insert(premplo2, {.emp_number = idleApplicant, .empdate = wednesday - 400});
        clerk.db().insert(prcontac, {.emp_number = idleApplicant, .con_date = wednesday - 300});
        clerk.db().insert(pallskill, {.emp_number = idleApplicant});
    });
}

void purgeApplicants(Clerk& clerk)
{
    maintenance::purgePeople(clerk.db(), maintenance::purgeCandidates(clerk.db(), {}, wednesday));
}

void renumberApplicant(Clerk& clerk)
{
    maintenance::renumber(clerk.db(), idleApplicant, "123450077");
}

const std::vector<std::string> alternateProgram{"use prcontac", "replace intials with 'ZZZ' for con_date < {1/1/2025}"};

/// Run Alternate Program, over the old contacts.
void runAlternateProgram(Clerk& clerk)
{
    maintenance::Sheet sheet;
    std::map<std::string, maintenance::Dataset> open;
    maintenance::Workspace space{.db = clerk.db(), .sheet = sheet, .open = open};
    for (const std::string& statement : alternateProgram)
        maintenance::runStatement(space, statement);
}

/// A bank entry keyed by mistake, which the bank register's editor then mends or takes out.
void mistakenBankEntry(Clerk& clerk)
{
    banking::BankEntry entry = depositEntry();
    entry.amount = 1234.56_d;
    entry.comment = "KEYED BY MISTAKE";
    banking::postBankEntry(clerk.db(), payrollBank(clerk.db()), entry);
}

/// Once it is gone, the editor no longer shows it, and there is nothing to press.
std::optional<Apsnpsht> mistakenRow(const Database& db)
{
    return db.from(apsnpsht).where(&Apsnpsht::comment, "KEYED BY MISTAKE").first();
}

void eraseBankRow(Clerk& clerk)
{
    if (const std::optional<Apsnpsht> row = mistakenRow(clerk.db()))
        RowSource::ofTable(clerk.db(), apsnpsht)->remove(row->rowId, *row);
}

void editBankRow(Clerk& clerk)
{
    if (std::optional<Apsnpsht> row = mistakenRow(clerk.db())) {
        row->amount = 12.34_d;
        RowSource::ofTable(clerk.db(), apsnpsht)->write(row->rowId, *row, {&Apsnpsht::amount});
    }
}

/// The editor on the bank register, in edit mode, on the mistaken row.
Way bankEditor(std::vector<std::string> button, std::function<void(Driver&)> act = {})
{
    return {screens::banklist,
            {"Edit", "OK"},
            std::move(button),
            {},
            [](Driver& ui) { ui.grid().click(ui.grid().rowOf("1,234.56")); },
            std::move(act)};
}

const AreaPostings maintenancePostings{[] {
    return std::vector<Posting>{
        {.name = "ContactPurge",
         .preparation = {addOldContacts},
         .press = purgeContacts,
         .way = {screens::vpackdat, {}, {"Emp Contacts", "close box", "Close"}},
         .writes = {"prcontac"}},
        {.name = "UniquePallskill",
         .preparation = {repeatSkillLists},
         .press = mendSkillLists,
         .way = {screens::vpackdat, {}, {"Unique Pallskill", "OK", "Close"}},
         .writes = {"pallskill"}},
        {.name = "EmployeeNumber",
         .preparation = {addIdleApplicant},
         .press = renumberApplicant,
         .way = {screens::chgssn,
                 {},
                 {"Ok"},
                 {},
                 [](Driver& ui) {
                     ui.type("Enter Old SSN#", idleApplicant);
                     ui.type("Enter New SSN#", "123450077");
                 }},
         .writes = {"premploy", "premplo2", "prcontac", "pallskill"}},
        {.name = "ApplicantPurge",
         .preparation = {addIdleApplicant},
         .press = purgeApplicants,
         .way = {screens::purgenew, {"OK"}, {"Continue", "Close", "Cancel"}},
         .writes = {"premploy", "premplo2", "prcontac", "pallskill"}},
        {.name = "AlternateProgram",
         .preparation = {addOldContacts},
         .press = runAlternateProgram,
         .way = {screens::runprog,
                 {},
                 {"Run it"},
                 {},
                 [](Driver& ui) {
                     for (std::size_t line = 0; line < alternateProgram.size(); ++line)
                         ui.type("Line " + std::to_string(line + 1), alternateProgram[line]);
                 }},
         .writes = {"prcontac"}},
        {.name = "BankEditorDelete",
         .preparation = {mistakenBankEntry},
         .press = eraseBankRow,
         .way = bankEditor({"Del", "OK"}),
         .writes = {"apsnpsht"}},
        {.name = "BankEditorEdit",
         .preparation = {mistakenBankEntry},
         .press = editBankRow,
         .way = bankEditor({}, [](Driver& ui) { ui.grid().type(ui.grid().current(), "Amount", "12.34"); }),
         .writes = {"apsnpsht"}},
    };
}};

} // namespace
} // namespace talvs::nothing_lost
