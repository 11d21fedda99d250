#include "checkrun/pay_runs.h"
#include "checkrun/period_totals.h"
#include "checkrun/tables.h"
#include "checkrun/void_check.h"
#include "data/ap_checks.h"
#include "data/banking.h"
#include "data/ledger.h"

// What a pay run does to the books, account by account: the Append, and the voids that take it back.
namespace talvs::checkrun {
namespace {

using Balances = std::map<std::string, Decimal>;

class Books : public PayRuns<AgencyTest> {
protected:
    Books()
    {
        changeCompany([](Prclient& company) { company.spayacct = "2000", company.spayname = "STAFF ACCOUNT"; });
        add(apcustmr, {.number = "3000000001", .name = "PHILADELPHIA", .code = payeekind::local, .taxcode = "PHIL"});
        add(apcustmr,
            {.number = "3000000002", .name = "PA UC FUND", .code = payeekind::unemployment, .taxcode = "UNPA"});
    }

    /// The run of the hand figures below: two temps and one of the staff, with every kind of liability.
    void addRun()
    {
        Check first = addCheck(ann, [](Check& c) {
            c.snp_check = "      1001", c.snp_regpay = 590, c.snp_nontax = 10, c.snp_dedf = 10, c.snp_deds = 2;
            c.emp_lctax = "PHIL", c.locwh = 4.50_d, c.emp_uetax = "UNPA", c.snp_dedu = 0.35_d;
        });
        deduct(first, "7", 100, insurer);
        deduct(first, "X", 20, insurer);
        deduct(first, "A", 50);
        deduct(first, "X", 33, insurer, true);
        Check second = addCheck(bob, [](Check& c) { c.snp_check = "      1002", c.snp_regpay = 510, c.snp_dede = 10; });
        deduct(second, "C", 25, court);
        Check staff = addCheck(sue, [](Check& c) {
            c.snp_check = "      1003", c.snp_regpay = 510, c.emp_uetax = "UNPA", c.snp_dedu = 0.40_d;
        });
        deduct(staff, "B", 20);
        deduct(staff, "Z", 30, insurer);
        deduct(staff, "M", 5, court);
        deduct(staff, "W", 8, insurer, true);
        ASSERT_EQ(
            std::tuple(stored(prsnapc, first).snp_net, stored(prsnapc, second).snp_net, stored(prsnapc, staff).snp_net),
            std::tuple(319.90_d, 401.75_d, 366.35_d));
    }

    /// Debits positive, credits negative. A payee charge debits its expense account and credits the payee; a bank row
    /// debits its ledger account and credits the bank; a journal line debits one account and credits the other.
    Balances books() const
    {
        Balances books;
        db.from(aptrans).each([&](const Aptrans& row) {
            books["ledger " + row.lednum] += row.amount;
            books["payee " + row.number] -= row.amount;
        });
        db.from(apsnpsht).each([&](const Apsnpsht& row) {
            books["ledger " + row.lednum] += row.amount;
            books["bank " + row.bank_acct] -= row.amount;
        });
        db.from(gjadj).each([&](const Gjadj& entry) {
            EXPECT_EQ(entry.damount, entry.camount) << entry.dtext;
            books["ledger " + entry.dacct] += entry.damount;
            books["ledger " + entry.cacct] -= entry.camount;
        });
        std::erase_if(books, [](const auto& account) { return account.second == 0; });
        return books;
    }

    /// What each payee was charged, less the AP checks that the run queued for it.
    Balances unpaid() const
    {
        Balances owed;
        db.from(aptrans).each([&](const Aptrans& row) { owed[row.number] += row.amount; });
        db.from(acccheck).each([&](const Acccheck& check) { owed[check.number] -= check.amount; });
        std::erase_if(owed, [](const auto& payee) { return payee.second == 0; });
        return owed;
    }

    const Date voidDay{2026, 4, 2};
};

// The run, by hand:
//
//                          Ann (temps)  Bob (temps)  Sue (staff)
//   regular pay                 590.00       510.00       510.00
//   non-taxable pay              10.00
//   advance credit E                          10.00
//   gross                       600.00       520.00       510.00
//   FICA, Medicare              31, 7.25     31, 7.25     31, 7.25
//   federal + F                 40 + 10      40           40
//   Pennsylvania + S            15 + 2       15           15
//   local PHIL, unempl. UNPA    4.50, 0.35                -, 0.40
//   deductions                  7 100, X 20  C 25         B 20, Z 30
//                               A 50                      (M 5: not withheld)
//   non-cash benefits           X 33                      W 8
//   net                         319.90       401.75       366.35
//   Medicare base               490          520          510
//
// Employer Medicare: temps 1010 x 1.45% = 14.645 -> 14.65, staff 510 x 1.45% = 7.395 -> 7.40, but the run as a whole
// 1520 x 1.45% = 22.04, so the Medicare check (21.75 withheld + 22.04 = 43.79) pays a cent less than the charges.
//
// Temps pay expense 5000: bank 721.65, FICA 62, Medicare 14.50, federal 90, state 32, local 4.50, unemployment 0.35,
// deductions 120 + 25, advances 50, less the credit 10: 1110.00, the pay that the temps earned (600 + 520 - 10).
// Staff pay expense 5200: 366.35 + 31 + 7.25 + 40 + 15 + 0.40 + 30 + 5 + 20 = 515.00, the 510 earned and M's 5.
TEST_F(Books, AnAppendChargesEachAccountWithWhatTheChecksHold)
{
    addRun();
    append();

    EXPECT_EQ(books(), (Balances{{"ledger 5000", 1110},
                                 {"ledger 5200", 515},
                                 {"ledger 5010", 93},
                                 {"ledger 5020", 22.05_d},
                                 {"ledger 5040", 41},
                                 {"ledger 7250", 10},
                                 {"ledger 7200", -70},
                                 {"bank 1000", -721.65_d},
                                 {"bank 2000", -366.35_d},
                                 {"payee " + std::string(fica), -186},
                                 {"payee " + std::string(medicare), -43.80_d},
                                 {"payee " + std::string(federal), -130},
                                 {"payee " + std::string(pennsylvania), -47},
                                 {"payee 3000000001", -4.50_d},
                                 {"payee 3000000002", -0.75_d},
                                 {"payee " + std::string(insurer), -191},
                                 {"payee " + std::string(court), -30}}));
    EXPECT_THAT(lines(acccheck, {"name", "amount"}),
                ElementsAre("US TREASURY - FICA 186", "US TREASURY - MEDICARE 43.79", "US TREASURY - WITHHOLDING 130",
                            "PA REVENUE 32", "PA REVENUE 15", "PHILADELPHIA 4.5", "PA UC FUND 0.35", "PA UC FUND 0.4",
                            "GOOD HEALTH 120", "FAMILY COURT 25", "GOOD HEALTH 30", "FAMILY COURT 5", "GOOD HEALTH 33",
                            "GOOD HEALTH 8"));
    EXPECT_EQ(unpaid(), (Balances{{medicare, 0.01_d}}));
}

// A non-cash benefit is charged to the payee's own account, 5040 INSURANCE. The temps' check names that account too;
// the staff's names the staff pay expense, 5200 STAFF PAY. Both charges are logged with the temps' text.
TEST_F(Books, NonCashBenefitsAreChargedToThePayeesOwnAccount)
{
    db.from(gl).where(&Gl::glno, "5040").update({{&Gl::crename, "WC-1"}});
    db.from(gl).where(&Gl::glno, "5200").update({{&Gl::crename, "SP-9"}});
    addRun();
    append();

    std::map<Decimal, std::string> byAmount;
    db.from(acccheck).where(&Acccheck::number, insurer).each([&](const Acccheck& check) {
        byAmount[check.amount] = check.desc;
    });
    const std::string payee = padded("GOOD HEALTH", 40) + "03/13/2026";
    EXPECT_EQ(byAmount[33], "WC-1" + padded("INSURANCE", 40) + payee);
    EXPECT_EQ(byAmount[8], "SP-9" + padded("STAFF PAY", 40) + payee);
    EXPECT_THAT(lines(pay_append_log, {"item", "amount"}),
                testing::IsSupersetOf({"X - INSURANCE -- Temps Employer NonCash Benefit Expense-- AMOUNT 33",
                                       "W - INSURANCE -- Temps Employer NonCash Benefit Expense-- AMOUNT 8",
                                       "W - GOOD HEALTH -- Staff NonCash Benefit Liability Check -- AMOUNT 8"}));
}

// With the combined federal deposit the withholding payee's one check pays the three federal taxes of both sides:
// 130.00 + 43.79 + 186.00 = 359.79, while the charges stay with their own payees.
TEST_F(Books, TheCombinedDepositPaysWhatTheThreeFederalPayeesAreCharged)
{
    changeCompany([](Prclient& company) { company.fedeposit = true; });
    addRun();
    append();

    EXPECT_THAT(lines(acccheck, {"name", "amount"}),
                testing::AllOf(Contains("US TREASURY - WITHHOLDING 359.79"), Not(Contains(HasSubstr("FICA"))),
                               Not(Contains(HasSubstr("MEDICARE")))));
    EXPECT_EQ(unpaid(), (Balances{{fica, 186}, {medicare, 43.80_d}, {federal, -229.79_d}}));
    EXPECT_THAT(db.from(acccheck).where(&Acccheck::number, federal).first()->desc,
                testing::AllOf(HasSubstr("FICA WITHHELD AMOUNT x 2\t       $186.00\t"),
                               HasSubstr("MEDICARE WITHHELD AMOUNT x 2\t        $43.79\t"),
                               HasSubstr("FEDERAL WITHHOLDING\t       $130.00\t")));
}

// Each void reverses its own check's employer Medicare: Ann 490 x 1.45% = 7.105 -> 7.11, Bob 520 x 1.45% = 7.54, Sue
// 7.40, which is what the sides were charged (14.65 and 7.40). The checks are dated in March and voided in April.
TEST_F(Books, VoidingEveryCheckOfARunLeavesOnlyItsAPChecks)
{
    addRun();
    append();
    const Lines queued = lines(acccheck, {"name", "amount"});
    const auto historyOf = [&](const Premploy& employee) {
        return db.from(prsnpsht).where(&Check::snp_number, employee.emp_number).first().value().rowId;
    };
    const RowId first = historyOf(ann);
    const RowId second = historyOf(bob);

    voidCheck(db, historyOf(sue), voidDay);
    Balances afterStaff = books();
    EXPECT_FALSE(afterStaff.contains("ledger 5200") || afterStaff.contains("bank 2000"))
        << testing::PrintToString(afterStaff);
    EXPECT_EQ(afterStaff["ledger 5020"], 14.65_d);
    EXPECT_EQ(afterStaff["ledger 7200"], -50);

    for (const RowId check : {first, second}) {
        // The run was made by hand, without timecards.
        const auto warnings = voidCheck(db, check, voidDay).warnings;
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_EQ(warnings[0].text, "Cannot find the timecard transactions?");
    }
    EXPECT_THAT(books(), IsEmpty());
    Balances byInvoice;
    db.from(aptrans).each([&](const Aptrans& row) {
        byInvoice[row.number + " " + row.lednum + " " + std::to_string(row.invoicenbr)] += row.amount;
    });
    EXPECT_THAT(byInvoice, testing::AllOf(testing::SizeIs(18), testing::Each(testing::Pair(testing::_, 0))));
    EXPECT_EQ(lines(acccheck, {"name", "amount"}), queued);

    Progress silent;
    rebuildTotals(db, 1, 3, silent);
    EXPECT_THAT(lines(sy, {"snp_ename", "snp_gross", "snp_net"}),
                ElementsAre("BAKER, BOB 520 401.75", "ABLE, ANN B. 600 319.9", "STONE, SUE 510 366.35"));
    rebuildTotals(db, 2, 4, silent);
    EXPECT_THAT(lines(sm, {"snp_gross", "qtrnum"}), ElementsAre("-520 2", "-600 2", "-510 2"));
    EXPECT_EQ(lines(sq, {"snp_gross", "qtrnum"}), lines(sm, {"snp_gross", "qtrnum"}));
    EXPECT_THAT(lines(sy, {"snp_gross", "snp_net", "snp_dedx", "snp_benx", "snp_reghrs"}), testing::Each("0 0 0 0 0"));
}

} // namespace
} // namespace talvs::checkrun
