#pragma once

#include "data/pay_cycle.h"
#include "sample/founding.h"

#include <optional>

namespace talvs::sample {

/// The bookkeeper's side of the agency: vendors and their bills, deposits, the bank statement, the quarter and the
/// ledger, each through the posting that its screen calls, so that the books agree as they would in the office.
///
///     BackOffice office(founding);
///     office.open();
///     for (each week) { week.runWhole(); office.afterWeek(dates, nextDates); }
///     office.close();
class BackOffice {
public:
    explicit BackOffice(Founding& founding);

    /// The vendors, the accounts of the fixed assets and of workers' compensation, and the furniture and computers
    /// bought on account on the first day of the books.
    void open();
    /// After a week's payroll and billing: its received checks deposited. On the first payday of a month, the bills of
    /// the month before are paid by AP check, its bank statement reconciled and its depreciation taken, and the
    /// month's own bills entered. When the next payday falls in another quarter, this one is closed.
    void afterWeek(const PayDates& week, const std::optional<PayDates>& next);
    /// The ledger made up to today.
    void close();

private:
    void choosePayeesOfTheQuarter();
    void enterBills(Date day);
    void payBills(Date day);
    void reconcile(Date ending, Date day);
    void depreciate(Date ending);
    void accrueWorkersComp(Date from, Date to);
    void closeQuarter(Date lastPayday);

    Founding& founding_;
    Database db_;
    Inventor invent_;
    std::int64_t nextApCheck_ = 5001;
    std::optional<Date> lastPayday_;
};

/// The names of the office's own vendors.
std::vector<std::string> vendorNames();

} // namespace talvs::sample
