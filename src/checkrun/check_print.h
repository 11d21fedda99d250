#pragma once

#include "data/checks.h"
#include "platform/printing/print_target.h"
#include "platform/printing/report.h"
#include "platform/store/database.h"

namespace talvs::checkrun {

inline constexpr auto paycheckLayout = "icheck";

/// One print of paychecks. The checks are numbered here, once, so that no layout can disturb the numbers, and they stay
/// locked until the print is recorded, so that what is stored is what the paper says. The first number is the
/// cycle's next one as the clerk saw it; the print is refused when that has changed since.
///
///     CheckPrint print = CheckPrint::unprinted(db, 1001, {&Check::snp_ename});
///     print.record(screen.printTo(target, print.report()).printed);
class CheckPrint {
public:
    enum class Who { Everyone, PaidElectronically };

    /// The open checks that are not yet printed and pay something. Every one of them that is paid by direct deposit
    /// gets that mail code first.
    static CheckPrint unprinted(const Database& db, std::int64_t firstNumber, const Order& order,
                                Who who = Who::Everyone);
    /// One check, whatever it pays. When it is marked printed it keeps its number, and is refused to the printer.
    static CheckPrint single(const Database& db, std::int64_t number, RowId check, const PrintTarget& target);

    bool empty() const { return checks_.empty(); }
    /// The layout `icheck` over the numbered checks.
    Report report() const;
    /// `docity`: stores the numbers, the next number of the pay cycle and, for paper, the printed flags.
    /// A print that did not happen changes nothing.
    void record(Printed printed);

private:
    CheckPrint(const Database& db, std::int64_t firstNumber);
    void take(std::vector<Check> checks);

    Database db_;
    Lock payCycle_;
    Lock table_;
    std::int64_t firstNumber_;
    std::int64_t cknum_; // the last number given
    std::vector<Check> checks_;
};

/// A check number as a paycheck holds it: right-aligned.
std::string storedCheckNumber(std::string_view number);

} // namespace talvs::checkrun
