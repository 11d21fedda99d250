/*
 * Builds the texts that go with a check: the stub's deduction lines, split over two fields, and
 * the memo on deposits. writeStub does the layout both for the pay run and for redostub, which
 * first reads the year's totals and the deduction texts.
 */
#include "paycalc/stub.h"

#include "data/deductions.h"
#include "platform/core/text.h"

namespace talvs::paycalc {

namespace {

/// The codes that a stub shows, in order. A code's non-cash line follows its deduction line.
constexpr std::string_view stubCodes = "ABCWXMYZ123456789EOTU";
// The eighth line and later ones go to `stub2`.
constexpr int linesInFirstPart = 7;
constexpr int textWidth = 30;
constexpr int markerWidth = 12;
constexpr int amountWidth = 10;

std::string depositText(const std::string& bank, Decimal amount)
{
    return proper(trimmed(bank)) + " -- AMOUNT: " + amount.text(2);
}

} // namespace

DeductionTexts deductionTexts(const Database& db)
{
    return db.from(prdedtxt).byKey(&Prdedtxt::t_dedcode);
}

void writeStub(Check& check, const Check& year, const DeductionTexts& texts)
{
    check.stub.clear();
    check.stub2.clear();
    int lines = 0;
    const auto addLine = [&](std::string_view code, Decimal Check::*column, std::string_view marker) {
        // A code without a benefit column has no such line. An amount of 0 now and 120 in the year
        // is still shown.
        if (!column || (check.*column == 0 && year.*column == 0))
            return;
        // A code without a text is skipped before counting, so it uses up no line.
        const auto text = texts.find(code);
        if (text == texts.end())
            return;
        (++lines <= linesInFirstPart ? check.stub : check.stub2) +=
            padded(text->second.t_dedtext, textWidth) + padded(marker, markerWidth) +
            fixed(check.*column, amountWidth, 2) + fixed(year.*column + check.*column, amountWidth, 2) + '\n';
    };
    for (const char& letter : stubCodes) {
        // Each letter in `stubCodes` must be a known deduction code, as the pointer is not tested.
        const DeductionCode& code = *findDeductionCode({&letter, 1});
        addLine(code.code, code.amount, "");
        addLine(code.code, code.benefit, "-NonCashBen");
    }
}

void redostub(const Database& db, Check& check)
{
    writeStub(check, db.find(sy, &Check::snp_number, check.snp_number).value_or(Check()), deductionTexts(db));
}

std::string directDepositMemo(Decimal net, const Premploy& employee, const Dirdep2& secondAccount)
{
    const DepositSplit split = splitDeposit(net, secondAccount);
    std::string memo;
    // Each part has its own switch, so the memo can hold either, both or nothing.
    if (employee.emp_pay)
        memo = "DIRECT DEPOSIT: " + depositText(employee.bankname, split.primary);
    if (secondAccount.log3)
        memo += " || " + depositText(secondAccount.bankname, split.second) + '\r';
    return memo;
}

} // namespace talvs::paycalc
