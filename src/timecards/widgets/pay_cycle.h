#pragma once

#include "data/pay_cycle.h"

namespace talvs {
class Screen;
}

namespace talvs::timecards {

/// What the four pages of the pay-cycle screen share: the cycle's dates and the next check number.
/// Nothing is kept here. Each value is read when it is wanted and saved, alone, when it is set, so a copy of the
/// screen that has stood open for hours can never put back an old date or a used check number.
class PayCycle {
public:
    explicit PayCycle(Screen& screen) : screen_(screen) {}

    /// Empty until they have been chosen.
    PayDates dates() const;
    void setWeekEnding(Date date);
    void setCheckDate(Date date);

    /// `m_check`; empty until checks have been printed.
    std::string nextCheckNumber() const;
    void setNextCheckNumber(const std::string& number);

    /// Asks for the week-ending date and then the check date, starting on `start`. It saves neither.
    PayDates askDates(const PayDates& start) const;
    /// `fixdate`: makes sure that the cycle has its dates, asking for both when either is empty.
    PayDates ensureDates();

private:
    Screen& screen_;
};

} // namespace talvs::timecards
