#pragma once

#include "data/checks.h"
#include "receivables/payments.h"
#include "sample/week.h"
#include "support/test_database.h"

namespace talvs::nothing_lost {

inline const Date wednesday(2026, 6, 24);

/// Adds to the starter rows a small sample agency with two weeks of history and this week's hours on the worksheet.
void openForBusiness(const TestDatabase& db);

/// Such an agency. Any two are the same.
struct Agency : TestDatabase {
    Agency();
};

/// Someone at a workstation of its own, who has the week's buttons and those that undo or settle something.
class Clerk : public sample::Week {
public:
    explicit Clerk(const TestDatabase& agency) : Clerk(agency.connect()) {}

    const Database& db() const { return db_; }

    /// The newest open check that has deductions, if there is one.
    void deleteCheck();
    /// The newest numbered check of the history that has deductions, unless it is void already.
    void voidCheck();
    /// Every open invoice, marked to be paid in full by a check that bears its number.
    receivables::Entries remittances() const;
    void postPayments(const receivables::Entries& entries);
    /// Takes the time, wherever it is, to the end of the week.
    void finishWeek();

private:
    explicit Clerk(const Database& db);

    Database db_;
};

} // namespace talvs::nothing_lost
