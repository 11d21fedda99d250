/*
 * Sets up what the banking suites share: both sets of screens registered, four ledger accounts,
 * and two checking accounts that each name one of the asset accounts. A suite derives from the
 * fixture, opens a screen on one of those accounts and seeds register rows through the helper. It
 * then compares the stored rows with the account records kept here.
 */
#pragma once

#include "banking/forms/screens.h"
#include "data/banking.h"
#include "data/ledger.h"
#include "data/payables.h"
#include "directdeposit/forms/screens.h"
#include "shell/screens/banking.h"
#include "support/office.h"

namespace talvs::banking {

using testing::ElementsAre;
using testing::HasSubstr;

/// An office with two checking accounts besides the starter's, and the asset and other accounts that bank rows name.
class BankingTest : public OfficeTest {
protected:
    BankingTest() : OfficeTest(registerScreens)
    {
        directdeposit::registerScreens(registry);
        for (const auto& [number, name, type] : std::vector<std::tuple<const char*, const char*, const char*>>{
                 {"110", "OPERATING CASH", "ASSET"},
                 {"120", "SAVINGS CASH", "ASSET"},
                 {"530", "BANK FEES", "EXPENSE"},
                 {"810", "BANK INTEREST", "INCOME"},
             })
            add(gl, {.glno = number, .name = name, .gltype = type});
        first =
            add(cacct,
                {.number = "0001112223", .name = "FIRST CITY CHECKING", .lednum = "110", .ledname = "OPERATING CASH"});
        savings =
            add(cacct, {.number = "0009998887", .name = "MUTUAL SAVINGS", .lednum = "120", .ledname = "SAVINGS CASH"});
    }

    /// A register row of the account.
    Apsnpsht bankRow(const Cacct& account, const char* code, Decimal amount, Date day,
                     const Adjust<Apsnpsht>& adjust = {})
    {
        // The account's number and name are both copied into the row, and adjust reaches fields
        // without a parameter, such as the check number.
        return add(apsnpsht,
                   {.transcode = code,
                    .ckdate = day,
                    .amount = amount,
                    .bank_acct = account.number,
                    .bank_name = account.name},
                   adjust);
    }

    // Copies taken when the rows were added. After a screen changes an account, read the row
    // again.
    Cacct first, savings;
};

} // namespace talvs::banking
