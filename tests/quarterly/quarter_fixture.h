/*
 * Gives the quarterly tests an agency with seven checks already in prsnpsht, and helpers to add
 * more. The constructor passes each check to addHistory, which turns a few amounts into a complete
 * row, numbers it from checkNumber and works out the net. Charges and totals are separate steps: a
 * test that needs payables calls charge, and one that needs the period totals calls rebuild after
 * its last check.
 */
#pragma once

#include "checkrun/period_totals.h"
#include "data/payables.h"
#include "data/tax_tables.h"
#include "platform/store/query.h"
#include "support/agency.h"

namespace talvs::quarterly {

using testing::ElementsAre;
using testing::HasSubstr;

/// A small agency whose history crosses the wage limits in the second quarter of 2026. The FICA limit is lowered to
/// 10,000.00 so that a few checks cross it; federal unemployment keeps the starter's 7,000.00 at 0.6%.
///
///   ANN (temp)  Mar 13  6000.00                       Apr 10  3050.00   May 15  2500.00, 100.00 before tax
///   BOB (temp)                                        Apr 10  1000.00, 50.00 not taxable   Jun 12  1200.00
///   SUE (staff) Feb 13 12000.00                       Apr 10  2000.00
class QuarterTest : public AgencyTest {
protected:
    QuarterTest()
    {
        db.from(prtaxtab).where(&Prtaxtab::tax_code, std::string(tax_code::fica)).update({{&Prtaxtab::tax_max, 10000}});
        addHistory(ann, {2026, 3, 13}, {.snp_gross = 6000, .snp_fica = 372, .snp_fedwh = 600, .snp_locwh = 87});
        // SUE passes the lowered limit with this check, so her FICA is 6.2% of 10,000 = 620, and
        // her April check has none. snp_locwh runs at 1.45% without a limit: 12,000 gives 174.
        addHistory(sue, {2026, 2, 13}, {.snp_gross = 12000, .snp_fica = 620, .snp_fedwh = 1500, .snp_locwh = 174});
        addHistory(ann, april, {.snp_gross = 3050, .snp_fica = 189.10_d, .snp_fedwh = 300, .snp_locwh = 44.23_d});
        addHistory(bob, april,
                   {.snp_nontax = 50, .snp_gross = 1000, .snp_fica = 58.90_d, .snp_fedwh = 80, .snp_locwh = 13.78_d});
        addHistory(sue, april, {.snp_gross = 2000, .snp_fedwh = 250, .snp_locwh = 29});
        // ANN stands at 9,050 before this check, so 950 of it is under the limit: 950 x 6.2% =
        // 58.90.
        addHistory(ann, {2026, 5, 15},
                   {.snp_gross = 2500,
                    .snp_fica = 58.90_d,
                    .snp_fedwh = 240,
                    .snp_locwh = 34.80_d,
                    .snp_dedf = 10,
                    .snp_ded7 = 100});
        addHistory(bob, {2026, 6, 12},
                   {.snp_gross = 1200, .snp_fica = 74.40_d, .snp_fedwh = 110, .snp_locwh = 17.40_d});
    }

    /// A payable of the payee, as the tax payments are charged.
    void charge(const char* payee, Date date, Decimal amount, const char* code = "500")
    {
        add(aptrans, {.number = payee, .transdate = date, .transcode = code, .amount = amount});
    }

    /// The amounts of a check, which addHistory completes.
    struct Amounts {
        // Designated initialisers must follow the order declared here; what a caller leaves out is
        // value-initialised.
        Decimal snp_nontax;
        Decimal snp_gross;
        Decimal snp_fica;
        Decimal snp_fedwh;
        Decimal snp_locwh;
        Decimal snp_dedf;
        Decimal snp_ded7;
    };

    // The non-taxable part is booked as other pay, so regular and other pay add up to the gross:
    // BOB's April check has 950 + 50 = 1,000.
    Check addHistory(const Premploy& employee, Date date, const Amounts& amounts, const Adjust<Check>& adjust = {})
    {
        Check check{.snp_number = employee.emp_number,
                    .snp_ename = employee.emp_name,
                    .staff = employee.pcycle == "S",
                    .snp_wkend = date - 5,
                    .snp_ckdate = date,
                    .qtrnum = quarterText(date),
                    .snp_check = std::to_string(++checkNumber),
                    .snp_regpay = amounts.snp_gross - amounts.snp_nontax,
                    .snp_reghrs = 40,
                    .snp_othpay = amounts.snp_nontax,
                    .snp_nontax = amounts.snp_nontax,
                    .snp_gross = amounts.snp_gross,
                    .snp_fica = amounts.snp_fica,
                    .snp_fedwh = amounts.snp_fedwh,
                    .snp_locwh = amounts.snp_locwh,
                    .snp_dedf = amounts.snp_dedf,
                    .snp_ded7 = amounts.snp_ded7,
                    .emp_sttax = "PAS",
                    .emp_lctax = "PHIL",
                    .emp_uetax = "PA"};
        // The adjustment runs before the net is worked out, so a changed gross or tax still
        // reaches it. The regular pay is already derived by then and does not follow.
        if (adjust)
            adjust(check);
        check.snp_net =
            check.snp_gross - check.snp_fica - check.snp_fedwh - check.snp_locwh - check.snp_dedf - check.snp_ded7;
        return add(prsnpsht, check);
    }

    void rebuild(int quarter, int month)
    {
        Progress silent;
        checkrun::rebuildTotals(db, quarter, month, silent);
    }

    static inline const Date april{2026, 4, 10};
    int checkNumber = 1000;
    // Members are set up before the constructor's body runs, so the employees exist when it stores
    // their checks.
    Premploy ann = addEmployee("900000002", "ABLE, ANN B.");
    Premploy bob = addEmployee("900000001", "BAKER, BOB");
    Premploy sue = addEmployee("900000003", "STONE, SUE", [](Premploy& staff) { staff.pcycle = "S"; });
};

} // namespace talvs::quarterly
