#include "data/company.h"

#include "data/settings.h"
#include "platform/core/files.h"
#include "platform/core/secrets.h"
#include "platform/core/text.h"
#include "platform/store/columns_present.h"
#include "platform/store/query.h"

namespace talvs {
namespace {

namespace fs = std::filesystem;

/// Where older versions kept the web password's key, in the data directory itself.
constexpr const char* dataDirectoryKey = "secret key";
/// Tells a password that older versions sealed from one that they stored as text.
constexpr std::string_view sealedMark = "sealed:";

/// The web password as older versions left it in the company record: in the clear, or sealed with a key that the data
/// directory held. Nothing when there is none or it cannot be read.
std::optional<std::string> passwordInDataDirectory(const Database& db)
{
    const std::string stored = readCompany(db).invform;
    if (!stored.starts_with(sealedMark))
        return isBlank(stored) ? std::nullopt : std::optional(stored);
    const std::optional<Value> keyText = db.readSetting(dataDirectoryKey);
    const auto key = keyText ? SecretKey::fromText(keyText->text()) : std::nullopt;
    return key ? key->open(stored.substr(sealedMark.size())) : std::nullopt;
}

/// The folder of the workstation's secrets, which only its user may enter.
fs::path secretsFolder(const fs::path& ownFolder)
{
    const fs::path folder = ownFolder / "secrets";
    makeFolder(folder);
    std::error_code refused;
    fs::permissions(folder, fs::perms::owner_all, refused);
    if (refused)
        throw FileError("protect", folder, refused);
    return folder;
}

void writeSecret(const fs::path& file, std::string_view content)
{
    writeFile(file, content);
    std::error_code refused;
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, refused);
    if (refused)
        throw FileError("protect", file, refused);
}

/// The key of this workstation's secrets, made when first needed.
SecretKey ownKey(const fs::path& folder)
{
    const fs::path file = folder / "key";
    if (fs::exists(file)) {
        if (const auto key = SecretKey::fromText(trimmed(readFile(file))))
            return *key;
        throw Refusal("The key of this workstation's secrets in " + folder.string() +
                      " is damaged. Delete it and enter the web password again.");
    }
    const SecretKey key = SecretKey::generate();
    writeSecret(file, key.text());
    return key;
}

/// One file for each data directory that this workstation works in.
fs::path webPasswordFile(const fs::path& folder, const Database& db)
{
    std::error_code unresolved;
    const fs::path directory = fs::weakly_canonical(fs::absolute(db.directory()), unresolved);
    return folder / ("web password of " + safeFileName(directory.string()));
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

void upgradeAgency(const Database& db, const fs::path& ownFolder)
{
    db.transaction([&] {
        std::vector<Assignment> defaults;
        for (const OptionDefault& option : missingOptions(db))
            defaults.push_back({option.column, option.value});
        db.upgrade();
        if (!defaults.empty())
            db.from(prclient).update(defaults);

        // The web password leaves the data directory, where everyone who could read the file could open it.
        if (const std::optional<std::string> password = passwordInDataDirectory(db); password && !ownFolder.empty())
            setWebPassword(ownFolder, db, *password);
        if (db.from(prclient).where(col(&Prclient::invform) != "").exists())
            db.from(prclient).update({{&Prclient::invform, ""}});
        db.removeSetting(dataDirectoryKey);
        renameSettings(db, renamedSettings);
    });
}

void requireModule(const Database& db, Module module)
{
    const auto [on, refusal] = switchOf(module);
    if (!(readCompany(db).*on))
        throw Refusal(refusal, "You must Update your Company Information!");
}

std::optional<std::string> webPassword(const fs::path& ownFolder, const Database& db)
{
    const fs::path folder = secretsFolder(ownFolder);
    const fs::path file = webPasswordFile(folder, db);
    if (!fs::exists(file))
        return std::nullopt;
    const std::optional<std::string> password = ownKey(folder).open(trimmed(readFile(file)));
    if (!password)
        throw Refusal("This workstation's web password cannot be read. Enter it again under Company Information.");
    return password;
}

bool holdsWebPassword(const fs::path& ownFolder, const Database& db)
{
    return fs::exists(webPasswordFile(secretsFolder(ownFolder), db));
}

void setWebPassword(const fs::path& ownFolder, const Database& db, std::string_view password)
{
    const fs::path folder = secretsFolder(ownFolder);
    const fs::path file = webPasswordFile(folder, db);
    if (password.empty()) {
        std::error_code refused;
        if (fs::remove(file, refused); refused)
            throw FileError("delete", file, refused);
        return;
    }
    writeSecret(file, ownKey(folder).seal(password));
}

} // namespace talvs
