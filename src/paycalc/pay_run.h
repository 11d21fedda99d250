#pragma once

#include "data/pay_cycle.h"
#include "platform/core/clock.h"
#include "platform/core/progress.h"
#include "platform/store/database.h"

namespace talvs::paycalc {

struct PayRequest {
    PayDates dates;
    /// Government deductions only: no deduction record is taken or changed.
    bool excludemisc = false;
    /// Gives the run stamps.
    Clock clock;
};

/// A vacation or sick line with more hours than the employee has left.
struct OverLimit {
    enum class Leave { Vacation, Sick };
    enum class Answer { Remaining, Requested, None };

    Leave leave;
    std::string employeeName;
    Decimal remaining;
    Decimal requested;

    /// Less than an hour is not offered.
    bool offersRemaining() const { return remaining >= 1; }
};

/// What the pay calculator asks and tells the clerk on its way. Nothing is written until the last answer.
class PayQuestions {
public:
    virtual ~PayQuestions() = default;

    virtual OverLimit::Answer hoursToPay(const OverLimit& line) = 0;
    virtual bool payUnauthorizedHoliday(const std::string& employeeName, Decimal hours) = 0;
    /// A state or local calculator is missing, so a check goes without that tax.
    virtual void missingCalculator(const std::string& message) = 0;
};

struct PaySummary {
    std::size_t checks = 0;
    std::size_t errors = 0; // rows added to `payerr`
};

/// Turns the unpaid posted lines into checks and makes their dates the cycle's, in one transaction under the pay-cycle
/// lock.
/// Throws Refusal, having changed nothing, when the FICA or Medicare row is missing, when another posting is under
/// way, or when a row that the run read has changed meanwhile.
PaySummary runPayCalculator(const Database& db, const PayRequest& request, PayQuestions& ask, Progress& progress);

} // namespace talvs::paycalc
