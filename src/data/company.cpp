#include "data/company.h"

#include "platform/core/secrets.h"
#include "platform/store/columns_present.h"
#include "platform/store/query.h"

namespace talvs {
namespace {

const Setting<std::string> secretKey{"secret key"};

/// Tells an encrypted password from one that was stored as text.
constexpr std::string_view sealedMark = "sealed:";

SecretKey secretKeyOf(const Database& db)
{
    if (const auto key = SecretKey::fromText(db.get(secretKey)))
        return *key;
    const SecretKey key = SecretKey::generate();
    db.set(secretKey, key.text());
    return key;
}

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

struct OptionDefault {
    ColumnRef column;
    Value value;
};

/// The options whose column an older company record may lack, and which are not off or zero there.
const std::vector<OptionDefault>& optionDefaults()
{
    static const std::vector<OptionDefault> defaults{
        {&Prclient::usener, true}, {&Prclient::p_invoice, true}, {&Prclient::p_paycheck, true}, {&Prclient::lump, 30}};
    return defaults;
}

/// The defaults of the options that the stored company record has no column for.
std::vector<OptionDefault> missingOptions(const Database& db)
{
    const ColumnRefs present = columnsPresent(db, prclient);
    std::vector<OptionDefault> missing;
    for (const OptionDefault& option : optionDefaults()) {
        const std::string& name = prclient.type()[option.column].name;
        if (std::ranges::none_of(present, [&](const ColumnRef& column) { return column.name == name; }))
            missing.push_back(option);
    }
    return missing;
}

} // namespace

const Table<Prclient> prclient{"prclient"};

Prclient readCompany(const Database& db)
{
    return db.from(prclient).first().value_or(Prclient{});
}

Prclient readCompanyBeforeUpgrade(const Database& db)
{
    if (!db.needsUpgrade())
        return readCompany(db);
    const ColumnRefs present = columnsPresent(db, prclient);
    Prclient company = present.empty() ? Prclient{} : db.from(prclient).only(present).first().value_or(Prclient{});
    for (const OptionDefault& option : missingOptions(db))
        prclient.type()[option.column].set(company, option.value);
    return company;
}

void upgradeAgency(const Database& db)
{
    db.transaction([&] {
        std::vector<Assignment> defaults;
        for (const OptionDefault& option : missingOptions(db))
            defaults.push_back({option.column, option.value});
        db.upgrade();
        if (!defaults.empty())
            db.from(prclient).update(defaults);
    });
}

void requireModule(const Database& db, Module module)
{
    const auto [on, refusal] = switchOf(module);
    if (!(readCompany(db).*on))
        throw Refusal(refusal, "You must Update your Company Information!");
}

std::string webPassword(const Database& db)
{
    const std::string stored = readCompany(db).invform;
    if (!stored.starts_with(sealedMark))
        return stored;
    const auto key = SecretKey::fromText(db.get(secretKey));
    const auto password = key ? key->open(stored.substr(sealedMark.size())) : std::nullopt;
    if (!password)
        throw Refusal("The stored web password cannot be read. Enter it again under Company Information.");
    return *password;
}

void setWebPassword(const Database& db, std::string_view password)
{
    db.transaction([&] {
        const std::string sealed = password.empty() ? "" : std::string(sealedMark) + secretKeyOf(db).seal(password);
        if (std::ssize(sealed) > prclient.type()[&Prclient::invform].width)
            throw Refusal("The web password is too long.");
        db.from(prclient).update({{&Prclient::invform, sealed}});
    });
}

} // namespace talvs
