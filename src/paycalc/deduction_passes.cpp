/*
 * Takes a check's deductions in four passes over the same records, which share the running totals
 * in Working. Their order matters: dednontax lowers m_adjgros, cal401k lowers it again and sets
 * m_newadj and p_adjgros, advanceCredit reads m_newadj, and general reads p_adjgros and m_child.
 * Outside advanceCredit, an open record is copied into a Visit and counted, and if it is due, take
 * prices it and books it to the check and a detail row. The records passed in stay unchanged; the
 * run keeps the changed copies.
 */
#include "paycalc/deduction_passes.h"

#include "platform/core/text.h"

namespace talvs::paycalc {

namespace {

// Either flag ends a record, while setFinished sets or clears both together.
bool isFinished(const Prdeduct& record)
{
    return record.ded_used || record.ded_purge;
}

void setFinished(Prdeduct& record, bool finished)
{
    record.ded_used = record.ded_purge = finished;
}

/// Child support and deductions 5 and 6 are shares of what is left after taxes.
bool isFromNet(const std::string& code)
{
    return code == dedcode::childSupport || code == "5" || code == "6";
}

// Type CN is valid with the child support code alone. flawOf skips this test for formula records,
// which need no type.
bool hasAmountRule(const Prdeduct& record)
{
    using namespace dedtype;
    const std::string& type = record.ded_type;
    return type == regular || type == limited || type == percentage || type == limitedPercentage ||
           type == percentageStop || (type == childSupportFromNet && record.ded_code == dedcode::childSupport);
}

/// Why the record cannot go on a check at all; blank when it can.
std::string flawOf(const Prdeduct& record)
{
    if (!findDeductionCode(record.ded_code))
        return "IS NOT A DEDUCTION CODE";
    if (record.nontaxable && !dedcode::mayBeNonCash(record.ded_code))
        return "CANNOT BE A NON CASH BENEFIT";
    if (!record.addtogross && !hasAmountRule(record))
        return "HAS AN INVALID TYPE: " + (isBlank(record.ded_type) ? "BLANK" : record.ded_type);
    return {};
}

} // namespace

// Months are compared as numbers, so "3" and "03" match. A last year of 0 leaves the month alone
// to decide. With 2023 stored, a check in the same month of 2024 starts a new month.
bool isNewMonth(const std::string& lastMonth, std::int64_t lastYear, Date checkDate)
{
    return val(lastMonth) != checkDate.month() || (lastYear != 0 && lastYear != checkDate.year());
}

/// A copy of a record for this check to change, with the note that lets DELETE CHECK undo the changes.
class DeductionPasses::Visit {
public:
    // newMonth is worked out from the stored record at the start, because countCheck overwrites
    // the month that it depends on. record and undo refer to entries in the run's lists, so a
    // change made through them is what the run keeps.
    Visit(const Prdeduct& stored, const Working& working)
        : record(working.run.deductions.emplace_back(stored)),
          undo(working.run.visits.emplace_back()),
          newMonth(isNewMonth(stored.ded_lmu, stored.ded_lyu, working.check.snp_ckdate))
    {
        // A record without a number gets a negative one, first -1, then -2, so that its undo note
        // and its detail row can name it.
        if (record.deduction_id == 0)
            record.deduction_id = -++working.run.newDeductionIds;
        // Copied before counting and pricing change these fields; any later, the note would hold
        // the new values and could not undo anything.
        undo = {.check_id = working.check.check_id,
                .deduction_id = record.deduction_id,
                .prior_lmu = record.ded_lmu,
                .prior_lyu = record.ded_lyu,
                .prior_ppwmc = record.ded_ppwmc,
                .prior_amount = record.ded_amount};
    }

    // Counts the check whether or not the deduction is then taken. The first check of a month sets
    // the count to 0 and leaves it at 1. With a ded_freq of 2, the third check brings it to 3 and
    // isWithinFrequency turns false, so that test belongs after this call.
    void countCheck(Date checkDate, std::string monthText)
    {
        if (newMonth) {
            record.ded_lmu = std::move(monthText);
            record.ded_ppwmc = 0;
        }
        record.ded_lyu = checkDate.year();
        ++record.ded_ppwmc;
        undo.counted = checkDate;
    }

    void accrue(Decimal amount)
    {
        undo.taken = true;
        undo.amount = amount.cents();
        record.ded_accurl += undo.amount;
    }

    bool isWithinFrequency() const { return record.ded_ppwmc <= record.ded_freq; }

    Prdeduct& record;
    Dedvisit& undo;
    const bool newMonth;
};

void DeductionPasses::dednontax()
{
    for (const Prdeduct& record : records_) {
        if (dedcode::isPreTax(record.ded_code))
            visit(record);
    }
    // Lowered once after the loop, so that pre-tax shares of m_adjgros start from the same figure
    // whatever the order of the records.
    working_.m_adjgros -= working_.m_ded.preTax();
}

void DeductionPasses::cal401k()
{
    for (const Prdeduct& record : records_) {
        if (record.ded_code == dedcode::retirement)
            visit401k(record);
    }
    // m_newadj keeps the figure before the 401(k) comes off and p_adjgros the one after. The
    // credit that advanceCredit later adds to m_adjgros does not reach either.
    working_.m_newadj = working_.m_adjgros;
    working_.m_adjgros -= working_.m_ded[dedcode::retirement];
    working_.p_adjgros = working_.m_adjgros;
}

void DeductionPasses::advanceCredit()
{
    // The first open E record is used and further ones are ignored.
    const auto record = std::ranges::find_if(records_, [](const Prdeduct& candidate) {
        return candidate.ded_code == dedcode::earnedIncomeCredit && !isFinished(candidate) && !candidate.ded_ntpp;
    });
    if (record == records_.end())
        return;
    const std::optional<Decimal> credit = caleic(working_.m_newadj, working_.check.emp_freqny, record->ded_intrvl);
    if (!credit)
        return;

    // Made once the credit is known, so a check without one leaves no copy and no undo note.
    // countCheck is not called, so the record's month and count stay as they were.
    Visit visit(*record, working_);
    visit.accrue(*credit);
    visit.record.ded_amount = working_.check.snp_dede = credit->cents();
    working_.m_ded[dedcode::earnedIncomeCredit] = *credit;
    working_.m_adjgros += *credit;
    // Taking a negative amount raises net pay by the credit.
    working_.takeFromNet(-*credit);
}

void DeductionPasses::general()
{
    for (const Prdeduct& record : records_) {
        const std::string& code = record.ded_code;
        // These codes have passes of their own; visiting them here would take them twice.
        if (!isBlank(code) && !dedcode::isPreTax(code) && code != dedcode::retirement &&
            code != dedcode::earnedIncomeCredit)
            visit(record);
    }
}

void DeductionPasses::visit(const Prdeduct& record)
{
    if (isFinished(record))
        return;
    Check& check = working_.check;
    Visit visit(record, working_);
    visit.countCheck(check.snp_ckdate, zeroFilled(check.snp_ckdate.month(), 2));

    const DeductionCode* code = findDeductionCode(record.ded_code);
    // The payee goes on the check even when the deduction is not taken below.
    if (code && code->payee && dedcode::needsPayee(record.ded_code))
        check.*code->payee = record.apcode;

    // A record of interval once is due on any check, since take finishes it afterwards. Other
    // intervals are due on the first check of a month, and eachCheck also on later ones up to
    // ded_freq.
    if (record.ded_ntpp)
        working_.report(check.snp_number + " Don't Use Deduction Flag Set: " + record.ded_code);
    else if (record.ded_intrvl == dedinterval::once || visit.newMonth ||
             (record.ded_intrvl == dedinterval::eachCheck && visit.isWithinFrequency()))
        take(visit);
}

/// A 401(k) record starts afresh each month, even when it was finished.
void DeductionPasses::visit401k(const Prdeduct& record)
{
    const Date checkDate = working_.check.snp_ckdate;
    const bool reopens = isFinished(record) && isNewMonth(record.ded_lmu, record.ded_lyu, checkDate);
    if (!reopens && (isFinished(record) || record.ded_ntpp))
        return;
    Visit visit(record, working_);
    setFinished(visit.record, false);
    // A finished record that carries this flag is reopened for the new month but neither counted
    // nor taken.
    if (record.ded_ntpp)
        return;

    visit.countCheck(checkDate, fixed(checkDate.month(), 2));
    if (record.ded_intrvl == dedinterval::eachCheck ? visit.isWithinFrequency() : visit.newMonth)
        take(visit);
}

void DeductionPasses::take(Visit& visit)
{
    Prdeduct& deduction = visit.record;
    if (const std::string flaw = flawOf(deduction); !flaw.empty())
        return working_.report("DEDUCTION " + deduction.ded_code + " " + flaw + " -- DEDUCTION NOT TAKEN");

    // A formula is taken whatever it does to net pay.
    if (deduction.addtogross)
        deduction.ded_amount = formulas_.evalit(deduction, working_);
    // dedcal must run before accrue, because upToLimit compares the total without this check to
    // the limit. No amount means that net pay did not cover it: the record keeps the date set
    // below, but nothing is booked.
    const std::optional<Decimal> amount = deduction.addtogross ? deduction.ded_amount : dedcal(deduction);

    // flawOf has already turned away unknown codes, so this pointer is not null.
    const DeductionCode& code = *findDeductionCode(deduction.ded_code);
    deduction.ckdate = working_.check.dedser;
    if (deduction.nontaxable && code.benefitTaxed)
        working_.check.*code.benefitTaxed = deduction.istaxable;
    if (!amount)
        return;
    visit.accrue(*amount);
    book(deduction, code, *amount);
    if (deduction.ded_intrvl == dedinterval::once)
        setFinished(deduction, true);
}

// ded_percnt multiplies the base directly, so 5 percent is held as 0.05. For type PS, a total
// already past the limit leaves a remainder of 0.
std::optional<Decimal> DeductionPasses::dedcal(Prdeduct& deduction)
{
    const Decimal remainder = deduction.ded_limit - deduction.ded_accurl;
    if (deduction.ded_type == dedtype::regular)
        return pwderr(deduction, deduction.ded_amount);
    if (deduction.ded_type == dedtype::limited)
        return upToLimit(deduction, deduction.ded_amount, remainder);
    if (deduction.ded_type == dedtype::percentageStop)
        return upToLimit(deduction, (baseOf(deduction) * deduction.ded_percnt).cents(),
                         std::max<Decimal>(remainder, 0));
    return share(deduction);
}

/// Types "P", "LP" and "CN".
std::optional<Decimal> DeductionPasses::share(Prdeduct& deduction)
{
    // Type P is rounded to cents and has no cap, while LP and CN stop at ded_limit. On a base of
    // 1000 at 0.25 with a limit of 200, P gives 250 and LP gives 200.
    const Decimal product = baseOf(deduction) * deduction.ded_percnt;
    const std::optional<Decimal> amount =
        pwderr(deduction,
               deduction.ded_type == dedtype::percentage ? product.cents() : std::min(product, deduction.ded_limit));
    // A refused share is stored as 0 and leaves m_child alone. A share of net that is taken lowers
    // m_child, so the next one starts from less: 1000 less 200 leaves 800.
    deduction.ded_amount = amount.value_or(0).cents();
    if (isFromNet(deduction.ded_code))
        working_.m_child -= deduction.ded_amount;
    return amount;
}

/// Types "L" and "PS": the amount, or the remainder once the amount would reach the limit.
std::optional<Decimal> DeductionPasses::upToLimit(Prdeduct& deduction, Decimal amount, Decimal remainder)
{
    // With 480 accrued, a limit of 500 and an amount of 50, the sum of 530 passes the limit, so 20
    // is taken and the record is finished. An amount of exactly 20 finishes it too. A refusal
    // changes nothing, so the record stays open for a later check.
    const bool isLast = deduction.ded_accurl + amount >= deduction.ded_limit;
    const std::optional<Decimal> taken = pwderr(deduction, isLast ? remainder : amount);
    if (taken) {
        deduction.ded_amount = *taken;
        setFinished(deduction, isLast);
    }
    return taken;
}

// The order of the tests decides overlapping cases: a PS record of code 5 uses m_adjgros, not net
// pay, and a 401(k) of type LP falls through to m_adjgros at the end. The first test needs
// dednontax to have run, or its pre-tax sum is incomplete.
Decimal DeductionPasses::baseOf(const Prdeduct& deduction) const
{
    const std::string& code = deduction.ded_code;
    const std::string& type = deduction.ded_type;
    if (code == dedcode::retirement && type != dedtype::limitedPercentage)
        return working_.m_ficagrs + working_.m_ded.preTax();
    if (type == dedtype::percentageStop)
        return working_.m_adjgros;
    if (isFromNet(code)) {
        // Other deductions may have used up all but the non-taxable pay. A share of less would pay the employee.
        const Decimal exemptPay = type == dedtype::percentage ? 0 : working_.check.snp_nontax;
        // With 300 in m_child and 100 of non-taxable pay, LP starts from 200 and P from 300. With
        // 80 in m_child, LP would start from -20 and gets 0.
        return std::max<Decimal>(working_.m_child - exemptPay, 0);
    }
    return code == "3" || code == "4" ? working_.p_adjgros : working_.m_adjgros;
}

// An empty result means refused and already reported, so callers add no message. The test uses net
// pay as earlier deductions left it, so the order of the records can decide which one is refused.
std::optional<Decimal> DeductionPasses::pwderr(const Prdeduct& deduction, Decimal amount) const
{
    constexpr int netWidth = 10;
    if (working_.netCovers(amount))
        return amount;
    working_.report("DEDUCTION " + deduction.ded_code + fixed(working_.m_net, netWidth) +
                    " net pay -- MAKES NET PAY NEGATIVE -- DEDUCTION NOT TAKEN");
    return std::nullopt;
}

/// The check's column takes the cents of the detail row, so that the rows of a code always add up to it.
void DeductionPasses::book(const Prdeduct& deduction, const DeductionCode& code, Decimal amount)
{
    Check& check = working_.check;
    // A non-cash amount goes into the benefit totals and leaves net pay as it is.
    if (deduction.nontaxable) {
        working_.m_ben[code.code] += amount;
        // Code M has no benefit column; its own is not subtracted from net pay.
        check.*(code.benefit ? code.benefit : code.amount) += amount.cents();
    } else {
        working_.takeFromNet(amount);
        working_.m_ded[code.code] += amount;
        check.*code.amount += amount.cents();
    }
    // Cash and non-cash amounts both get a row, told apart by nontaxable.
    working_.run.details.push_back({.check_id = check.check_id,
                                    .deduction_id = deduction.deduction_id,
                                    .ded_empnum = deduction.ded_empnum,
                                    .ded_name = check.snp_ename,
                                    .ded_code = deduction.ded_code,
                                    .ded_amount = amount.cents(),
                                    .apcode = deduction.apcode,
                                    .ap_text = deduction.ap_text,
                                    .ckdate = check.dedser,
                                    .nontaxable = deduction.nontaxable,
                                    .addtogross = deduction.addtogross,
                                    .istaxable = deduction.istaxable});
}

} // namespace talvs::paycalc
