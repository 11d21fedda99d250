/*
 * Computes the gross and net of a check and does arithmetic on whole checks. tnet() stores both
 * results in the check, while grossPay() and netPay() only return them. Adding and negating run
 * over the numeric columns found in the record type, so text and dates stay untouched.
 */
#include "data/checks.h"

#include "data/deductions.h"

namespace talvs {

const Table<Check> prsnapc{"prsnapc", {Index{&Check::snp_number}, Index{&Check::snp_ename}}};
const Table<Check> prsnpsht{
    "prsnpsht",
    {Index{&Check::snp_number}, Index{&Check::snp_ename}, Index{&Check::snp_check}, Index{&Check::snp_ckdate}}};
const Table<Check> sm{"sm", {Index{&Check::snp_number}}};
const Table<Check> sq{"sq", {Index{&Check::snp_number}}};
const Table<Check> sy{"sy", {Index{&Check::snp_number}}};

namespace {

const std::vector<const ColumnInfo*>& amountColumns()
{
    // Built on the first call and then shared; a new column of this kind joins the totals and
    // negations by itself.
    static const auto amounts = [] {
        std::vector<const ColumnInfo*> columns;
        for (const ColumnInfo& column : recordType<Check>().columns()) {
            if (column.kind == Kind::Number)
                columns.push_back(&column);
        }
        return columns;
    }();
    return amounts;
}

} // namespace

Decimal grossPay(const Check& check)
{
    return check.snp_regpay + check.snp_otpay + check.snp_dtpay + check.snp_vcpay + check.snp_skpay + check.holpay +
           check.snp_othpay + check.snp_nontax + check.snp_dede;
}

Decimal netPay(const Check& check)
{
    // Starts from the stored gross, which must be up to date. Codes not marked withheld are passed
    // over: gross 500, taxes 90, a withheld 25 and another 10 give 385.
    Decimal net = check.snp_gross - check.snp_fica - check.snp_fedwh - check.snp_statwh - check.snp_locwh - check.locwh;
    for (const DeductionCode& code : deductionCodes()) {
        if (code.withheld)
            net -= check.*code.amount;
    }
    return net;
}

void tnet(Check& check)
{
    // The gross must be stored first, because netPay() reads it.
    check.snp_gross = grossPay(check);
    check.snp_net = netPay(check);
}

void addAmounts(Check& total, const Check& check)
{
    for (const ColumnInfo* column : amountColumns()) {
        if (const Decimal amount = column->get(check).number(); amount != 0)
            column->set(total, column->get(total).number() + amount);
    }
}

void negateAmounts(Check& check)
{
    for (const ColumnInfo* column : amountColumns())
        column->set(check, -column->get(check).number());
}

std::string quarterText(Date date)
{
    // An empty date gives "0"; a day in May gives "2".
    return std::to_string(date.empty() ? 0 : date.quarter());
}

} // namespace talvs
