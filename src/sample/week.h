#pragma once

#include "data/pay_cycle.h"
#include "platform/core/clock.h"
#include "platform/core/progress.h"
#include "sample/size.h"

namespace talvs::sample {

/// The dates of the week that is being keyed today. Its checks are dated in today's year.
PayDates thisWeek(Date today);
/// So many weeks before that one, paid on the Friday after it.
PayDates earlierWeek(Date today, int weeksAgo);

/// One week's work in the office. Each step calls the posting that the clerk's button calls, with no window, and gives
/// the same result every time.
///
///     Week week(db, thisWeek(today));
///     week.keyHours();
///     week.postTimecards();
///     week.calculatePay();
class Week {
public:
    /// The work is done on `day`; by default on the day of the checks.
    Week(Database db, const PayDates& dates, Load load = Load::Usual, Date day = {});

    /// Every step below in turn, for the staff too.
    void runWhole();

    /// The temporary employees' lines, without hours.
    void generateTimecards();
    /// Gives each worksheet line without a pay code its hours, and adds lines for overtime and expenses.
    void keyHours();
    void postTimecards();
    /// Pays what is asked for; throws Refusal when a calculator is missing.
    void calculatePay();
    /// Numbers the open checks and marks them printed.
    void printChecks();
    void append();
    void updateTotals();
    void invoice();
    /// Each client pays the invoices that have waited as long as is its habit.
    void takePayments();
    void acceptStatements();

private:
    void postStaffTime();

    Database db_;
    PayDates dates_;
    Load load_;
    Clock clock_;
    Progress silent_;
};

} // namespace talvs::sample
