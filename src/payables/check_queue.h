#pragma once

#include "data/ap_checks.h"
#include "platform/printing/print_target.h"
#include "platform/printing/report.h"
#include "platform/store/database.h"

// The AP check queue: its automatic payment runs, the print that numbers its checks and the posting that books them.
namespace talvs::payables {

/// Held by a posting of AP checks, so that two workstations never post at once.
inline const LockName bankRegisterLock{"bank register"};

/// The choice of the bank list that shows every check.
inline constexpr auto allBanks = "ALL";

enum class Frequency { Weekly, Monthly, Quarterly };

/// One check for each payee with "Auto Check" of that frequency, of its auto amount, all under the run's time-stamp
/// invoice number. Returns how many were queued.
int queueAutomaticPayments(const Database& db, Frequency frequency, DateTime now);

/// "ALL", then the distinct bank names of the queue in ascending order.
std::vector<std::string> bankChoices(const Database& db);
/// The checks that the view shows under a bank choice, in name order.
std::vector<Acccheck> queuedChecks(const Database& db, const std::string& bank);

/// One print of queued checks. The unprinted ones are numbered here, from the first number given, and dated with the
/// screen's check date; a check marked printed keeps its number and date. They stay locked until the print is
/// recorded, and only the printer marks them printed.
///
///     ApCheckPrint print = ApCheckPrint::unprinted(db, bank, 5001, checkDate);
///     print.record(screen.printTo(target, print.report()).printed);
class ApCheckPrint {
public:
    /// The view's checks that are not marked printed.
    static ApCheckPrint unprinted(const Database& db, const std::string& bank, std::int64_t firstNumber, Date date);
    /// One check. Refused to the printer when it is marked printed.
    static ApCheckPrint single(const Database& db, RowId check, std::int64_t firstNumber, Date date,
                               const PrintTarget& target);

    bool empty() const { return checks_.empty(); }
    const std::vector<Acccheck>& checks() const { return checks_; }
    /// The layout `PACHECK` over the numbered checks.
    Report report() const;
    /// The number after the last one given, or the first when none was.
    std::int64_t nextNumber() const { return cknum_ + 1; }
    /// Stores the numbers and dates and, for paper, the printed flags. A check that changed meanwhile is left as it
    /// is; a print that did not happen changes nothing. Returns how many checks were recorded.
    int record(Printed printed);

private:
    ApCheckPrint(const Database& db, std::int64_t firstNumber, Date date);
    void take(std::vector<Acccheck> checks);

    Database db_;
    std::vector<Lock> locks_;
    Date date_;
    std::int64_t cknum_;
    std::vector<Acccheck> checks_;
    std::vector<bool> stamped_;
};

/// What a posting did.
struct ApPosting {
    int posted = 0;  // checks booked
    int removed = 0; // printed checks taken out of the queue, those of zero or less included
};

/// `doit`: books the printed checks of the view (the bank choice) and takes them out of the queue, in one
/// transaction. Refused when another workstation is posting, and as a whole when a check changes meanwhile.
ApPosting postPrintedChecks(const Database& db, const std::string& bank, Date today);

/// The register of the view's checks, by the value of the check number (those without one first).
Report pckreg(const Database& db, const std::string& bank);
/// Every payee's deduction detail, by payee name and employee name.
Report apalist(const Database& db);
/// One payee's deduction detail, by employee name and check date, under `apinfo`.
Report palist(const Database& db, const Acccheck& check);

} // namespace talvs::payables
