/*
 * Tests three separate parts of an agency's setup: the module switches, the web password, and the
 * tax codes that count as states. The password is kept sealed in a workstation's own folder, which
 * is passed to each call along with the database. The upgrade moves an older password out of the
 * company record into that folder.
 */
#include "data/tax_tables.h"
#include "platform/core/files.h"
#include "platform/core/secrets.h"
#include "platform/core/text.h"
#include "support/agency.h"

namespace talvs {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;
using Company = AgencyTest;

TEST_F(Company, AModuleSwitchIsReadAtEachUse)
{
    requireModule(db, Module::Receivables);
    // The switch changes after a successful check and the same db object is used again, so a
    // remembered answer would let the second call through.
    changeCompany([](Prclient& company) { company.usear = false; });

    EXPECT_THAT([&] { requireModule(db, Module::Receivables); },
                ThrowsMessage<Refusal>("You have elected not to use the TALVS Accounts Receivable!"));
    requireModule(db, Module::Payables);
}

/// Every file under the folder, with its content.
std::map<std::filesystem::path, std::string> filesIn(const std::filesystem::path& folder)
{
    std::map<std::filesystem::path, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.emplace(entry.path(), readFile(entry.path()));
    }
    return files;
}

TEST_F(Company, TheWebPasswordIsTheWorkstationsSealedInItsOwnFolder)
{
    namespace fs = std::filesystem;
    const TempFolder mine;
    const TempFolder theirs;
    EXPECT_EQ(webPassword(mine.path(), db), std::nullopt);
    setWebPassword(mine.path(), db, "Tr0ub4dor&3");

    EXPECT_EQ(webPassword(mine.path(), db.connect()), "Tr0ub4dor&3");
    EXPECT_TRUE(holdsWebPassword(mine.path(), db));
    EXPECT_FALSE(holdsWebPassword(theirs.path(), db));
    EXPECT_EQ(webPassword(theirs.path(), db), std::nullopt);
    EXPECT_EQ(readCompany(db).invform, "");
    EXPECT_THAT(dump(db), Not(HasSubstr("Tr0ub4dor")));

    const auto secrets = filesIn(mine.path());
    ASSERT_EQ(secrets.size(), 2u) << "a key and a sealed password";
    for (const auto& [file, content] : secrets) {
        EXPECT_THAT(content, Not(HasSubstr("Tr0ub4dor")));
        // Neither the key nor the sealed text may appear in a file of the data directory. Trimming
        // matters because a trailing line break in the secret file could hide a match.
        for (const auto& [other, text] : filesIn(db.directory()))
            EXPECT_THAT(text, Not(HasSubstr(trimmed(content)))) << other << " holds " << file;
        EXPECT_EQ(fs::status(file).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    }
    EXPECT_EQ(fs::status(mine / "secrets").permissions(), fs::perms::owner_all);

    const fs::path sealed =
        std::ranges::find_if(secrets, [](const auto& file) { return file.first.filename() != "key"; })->first;
    // Without its first byte the file can't be opened, which must be a refusal and not look like
    // having no password.
    writeFile(sealed, readFile(sealed).substr(1));
    EXPECT_THROW(webPassword(mine.path(), db), Refusal);
    setWebPassword(mine.path(), db, "");
    EXPECT_FALSE(holdsWebPassword(mine.path(), db));
}

TEST_F(Company, TheUpgradeLeavesNoWebPasswordThatTheDataDirectoryCanOpen)
{
    const SecretKey oldKey = SecretKey::generate();
    for (const std::string& stored : {std::string("plain"), "sealed:" + oldKey.seal("sealed")}) {
        const TempFolder upgrading;
        changeCompany([&](Prclient& company) { company.invform = stored; });
        // The old key lies in the same database as the text it sealed, so the upgrade must remove
        // both and carry the password over to the folder.
        db.set(Setting<std::string>{"secret key"}, oldKey.text());

        upgradeAgency(db, upgrading.path());
        EXPECT_EQ(readCompany(db).invform, "");
        EXPECT_FALSE(db.readSetting("secret key"));
        EXPECT_EQ(webPassword(upgrading.path(), db), stored.starts_with("sealed:") ? "sealed" : "plain");
    }
}

TEST(TaxCodes, OnlyStateCodesAreOfferedAsSuch)
{
    // The first two letters don't decide it: MOSW is a state code and MOTX is not, and OKM1 is one
    // while OKMX is not.
    for (const char* code : {"PA", "NJS1", "MOSW", "OKM1"})
        EXPECT_TRUE(tax_code::isState(code)) << code;
    for (const char* code : {"FDSW", "FD2J", "FICA", "MDCR", "CAL1", "NYEX", "IAT1", "IOT", "MOTX", "KYT2", "OKMX"})
        EXPECT_FALSE(tax_code::isState(code)) << code;
}

} // namespace
} // namespace talvs
