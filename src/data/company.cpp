#include "data/company.h"

#include "platform/store/query.h"

namespace talvs {
namespace {

struct ModuleSwitch {
    bool Prclient::*on;
    const char* refusal;
};

ModuleSwitch switchOf(Module module)
{
    switch (module) {
    case Module::Payroll:
        return {&Prclient::usepay, "You have elected not to use the TALVS Payroll System!"};
    case Module::Payables:
        return {&Prclient::useap, "You have elected not to use the TALVS Accounts Payable!"};
    case Module::Receivables:
        return {&Prclient::usear, "You have elected not to use the TALVS Accounts Receivable!"};
    case Module::Ledger:
        return {&Prclient::usegl, "You have elected not to use the TALVS General Ledger System!"};
    case Module::Vacation:
        return {&Prclient::usevacgen, "You have elected not to use the TALVS Vacation System!"};
    case Module::SickPay:
        return {&Prclient::usevacgen, "You have elected not to use the TALVS Sick Pay System!"};
    case Module::VacationAndSickPay:
        return {&Prclient::usevacgen, "You have elected not to use the TALVS Vacation/Sick Pay System!"};
    }
    throw Error("Unknown module");
}

} // namespace

const Table<Prclient> prclient{"prclient"};

Prclient readCompany(const Database& db)
{
    return db.from(prclient).first().value_or(Prclient{});
}

void requireModule(const Database& db, Module module)
{
    const auto [on, refusal] = switchOf(module);
    if (!(readCompany(db).*on))
        throw Refusal(refusal, "You must Update your Company Information!");
}

} // namespace talvs
