#include "data/tax_tables.h"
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
    changeCompany([](Prclient& company) { company.usear = false; });

    EXPECT_THAT([&] { requireModule(db, Module::Receivables); },
                ThrowsMessage<Refusal>("You have elected not to use the TALVS Accounts Receivable!"));
    requireModule(db, Module::Payables);
}

TEST_F(Company, TheWebPasswordIsStoredEncryptedAndReadByEveryWorkstation)
{
    changeCompany([](Prclient& company) { company.invform = "plain"; });
    EXPECT_EQ(webPassword(db), "plain");

    setWebPassword(db, "Tr0ub4dor&3");
    EXPECT_THAT(readCompany(db).invform, Not(HasSubstr("Tr0ub4dor")));
    EXPECT_THROW(setWebPassword(db, std::string(200, 'x')), Refusal);
    EXPECT_EQ(webPassword(db.connect()), "Tr0ub4dor&3");

    changeCompany([](Prclient& company) { company.invform.resize(40); });
    EXPECT_THROW(webPassword(db), Refusal);
}

TEST(TaxCodes, OnlyStateCodesAreOfferedAsSuch)
{
    for (const char* code : {"PA", "NJS1", "MOSW", "OKM1"})
        EXPECT_TRUE(tax_code::isState(code)) << code;
    for (const char* code : {"FDSW", "FD2J", "FICA", "MDCR", "CAL1", "NYEX", "IAT1", "IOT", "MOTX", "KYT2", "OKMX"})
        EXPECT_FALSE(tax_code::isState(code)) << code;
}

} // namespace
} // namespace talvs
