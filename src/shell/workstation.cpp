/*
 * Builds the workstation on its home database and passes screen requests, with itself, to the
 * registry. The agency's database is absent until useData supplies one, and db() throws until
 * then.
 */
#include "shell/workstation.h"

#include "data/company.h"
#include "shell/home.h"
#include "shell/prompts.h"
#include "shell/registry.h"

namespace talvs {
// today() reads `clock`, so that member must stay declared ahead of reportDates and workingDate.
Workstation::Workstation(const std::filesystem::path& homeFolder, const ScreenRegistry& registry)
    : home(openHome(homeFolder)), screens(registry), reportDates{today(), today()}, workingDate(today())
{
}

const Database& Workstation::db() const
{
    if (!db_)
        throw Error("No data directory is open.");
    return *db_;
}

void Workstation::useData(Database db)
{
    // Read from the new database before anything is replaced: when this throws, the former
    // directory and options both stay in force.
    const Prclient company = readCompanyBeforeUpgrade(db);
    options = {.usener = company.usener,
               .c_invoice = company.c_invoice,
               .p_invoice = company.p_invoice,
               .c_paycheck = company.c_paycheck,
               .p_paycheck = company.p_paycheck,
               .c_timecard = company.c_timecard,
               .p_timecard = company.p_timecard,
               .lump = company.lump};
    db_ = std::move(db);
}

void Workstation::require(Right right) const
{
    if (!can(right))
        refuseAccess();
}

void Workstation::open(ScreenCall call)
{
    screens.open(*this, std::move(call));
}

std::any Workstation::call(ScreenCall call)
{
    return screens.call(*this, call);
}

} // namespace talvs
