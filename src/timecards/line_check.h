#pragma once

#include "platform/store/database.h"
#include "timecards/card_table.h"

namespace talvs::timecards {

/// The line check (`vtmpost`): a line is valid when its employee, client, skill and pay code are all on file.
class LineCheck {
public:
    /// For any number of lines: reads the four tables whole.
    explicit LineCheck(const Database& db) : LineCheck(db, nullptr) {}
    /// For this line alone.
    LineCheck(const Database& db, const TimecardLine& line) : LineCheck(db, &line) {}

    /// Sets the five flags of a line of `cards`, and refreshes its employee's name and SSN text.
    void apply(const CardTable& cards, TimecardLine& line) const;

private:
    LineCheck(const Database& db, const TimecardLine* only);

    std::map<std::string, std::string> employeeNames_;
    std::set<std::string> clients_, skills_, codes_;
};

} // namespace talvs::timecards
