/*
 * Lets a test put checks into an open pay cycle without running the calculation, append them and
 * read the tables back as text. The constructor stores three payees and the cycle's dates,
 * addCheck() stores a check in prsnapc, deduct() changes that check and adds its deduback row, and
 * append() hands the cycle to appendChecks(). Checks and deductions must therefore be in place
 * before append() is called.
 */
#pragma once

#include "checkrun/append.h"
#include "data/payables.h"
#include "platform/core/text.h"
#include "support/agency.h"
#include "support/all_or_nothing.h"

#include <gmock/gmock.h>

namespace talvs::checkrun {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Lines = std::vector<std::string>;

// The starter payees of the federal taxes, and those that PayRuns adds.
inline constexpr auto federal = "1000000001";
inline constexpr auto fica = "1000000002";
inline constexpr auto medicare = "1000000003";
inline constexpr auto pennsylvania = "2000000001";
inline constexpr auto insurer = "2000000002";
inline constexpr auto court = "2000000003";

/// Builds the checks of an open pay cycle by hand, on top of AgencyTest or OfficeTest.
template <class Fixture>
class PayRuns : public Fixture {
protected:
    // The arguments go to the fixture below by value, as the screen registration does for an
    // OfficeTest.
    template <class... Arguments>
    explicit PayRuns(Arguments... arguments) : Fixture(arguments...)
    {
        this->add(apcustmr, {.number = pennsylvania, .name = "PA REVENUE", .code = payeekind::state, .taxcode = "PA"});
        this->add(apcustmr, {.number = insurer, .name = "GOOD HEALTH", .lednum = "5040", .ledname = "INSURANCE"});
        this->add(apcustmr, {.number = court, .name = "FAMILY COURT"});
        // These are the same two dates that addCheck() writes on its checks.
        this->db.set(ckdate::cc_wkend, this->weekEnding);
        this->db.set(ckdate::cc_check, payDay);
    }

    /// 500.00 gross, less 31.00 FICA, 7.25 Medicare, 40.00 federal and 15.00 Pennsylvania tax: 406.75.
    Check addCheck(const Premploy& employee, const Adjust<Check>& adjust = {})
    {
        // The 7.25 of Medicare is held in snp_locwh; the local tax has a column of its own, locwh,
        // which starts out empty here.
        Check check{.check_id = this->db.draw(checkIdCounter),
                    .snp_number = employee.emp_number,
                    .snp_ename = employee.emp_name,
                    .dedser = "03/10/202614:05:09",
                    .snp_wkend = this->weekEnding,
                    .snp_ckdate = payDay,
                    .snp_regpay = 500,
                    .snp_reghrs = 40,
                    .snp_fica = 31,
                    .snp_fedwh = 40,
                    .snp_statwh = 15,
                    .snp_locwh = 7.25_d,
                    .emp_sttax = "PAS"};
        if (adjust)
            adjust(check);
        // The net is worked out after the adjustment, so a test may change any amount without
        // keeping the net in step itself.
        tnet(check);
        return this->add(prsnapc, check);
    }

    /// Takes a deduction on the check, and gives it its detail row.
    void deduct(Check& check, const std::string& code, Decimal amount, const std::string& payee = {},
                bool nonCash = false)
    {
        // The code is not tested before use, so it must be one that findDeductionCode() knows.
        const DeductionCode& columns = *findDeductionCode(code);
        // A non-cash amount goes to the code's benefit column if it has one, and otherwise to the
        // column of ordinary deductions. The amount is added, so repeated calls for one code build
        // up on the caller's check.
        check.*(nonCash && columns.benefit ? columns.benefit : columns.amount) += amount;
        tnet(check);
        this->db.update(prsnapc, check);
        // The detail row repeats the check's check_id and its dedser, the latter in the column
        // ckdate.
        this->add(deduback, {.check_id = check.check_id,
                             .ded_empnum = check.snp_number,
                             .ded_name = check.snp_ename,
                             .ded_code = code,
                             .ded_amount = amount,
                             .apcode = payee,
                             .ckdate = check.dedser,
                             .nontaxable = nonCash});
    }

    Appended append()
    {
        Progress silent;
        // The time is fixed at 14:07 of the fixture's day, so results that carry it can be
        // compared as text.
        return appendChecks(this->db, savedPayDates(this->db), DateTime(this->today, 14, 7), silent);
    }

    /// Each row of a table as a line of the columns named.
    Lines lines(const TableInfo& table, const ColumnRefs& columns) const
    {
        Lines texts;
        for (const AnyRecord& row : AnyQuery(this->db, {.table = &table}).records()) {
            Lines cells;
            for (const ColumnRef& column : columns)
                cells.push_back(row.get(column).display());
            texts.push_back(joinedFilled(cells, " "));
        }
        return texts;
    }

    const Date payDay{2026, 3, 13};
    // Ann's number is higher than Bob's, so sorting by name and sorting by number give different
    // orders.
    Premploy ann = this->addEmployee("900000002", "ABLE, ANN B.");
    Premploy bob = this->addEmployee("900000001", "BAKER, BOB");
    Premploy sue = this->addEmployee("900000003", "STONE, SUE", [](Premploy& staff) { staff.pcycle = staffCycle; });
};

} // namespace talvs::checkrun
