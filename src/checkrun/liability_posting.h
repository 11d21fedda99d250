#pragma once

#include "checkrun/open_run.h"
#include "checkrun/postings.h"

namespace talvs::checkrun {

/// The part of the Append that turns what a run withheld into payee charges and AP checks. Every posting gets a log
/// row, which says so when it could not be made. Amounts of zero or less post nothing.
class LiabilityPosting {
public:
    LiabilityPosting(const OpenRun& run, Postings& postings) : run_(run), company_(run.company), postings_(postings) {}

    void fica();
    void medicare();
    void federal();
    void state();
    void local();
    void unemployment();
    void deductions();
    void benefits();

    const std::vector<std::string>& errors() const { return errors_; }

private:
    struct Posting {
        std::string payee;
        LedgerAccount account;
        Decimal amount;
        std::string error; // what the clerk is told when the payee is not on file
        std::string logText;
        std::string code; // heads the log item
    };
    struct Wording {
        std::string error;
        const char* check;
        const char* charge;
    };

    void charge(const Posting& posting);
    void check(const Posting& posting, bool isFederalDeposit = false);
    /// A check and a charge on the side's pay expense, for each liability.
    void payEach(const RunSide& side, Liabilities RunSide::*list, const Wording& wording);
    void pay(const Liability& liability, const LedgerAccount& onCheck, const LedgerAccount& charged,
             const Wording& wording);
    const Apcustmr* find(const Posting& posting);
    void log(const Posting& posting, const std::string& name, const char* outcome);
    LedgerAccount payExpense(const RunSide& side) const { return accountsOf(company_, side.isStaff).payExpense; }
    LedgerAccount payeeAccount(const Liability& liability) const;

    const OpenRun& run_;
    const Prclient& company_;
    Postings& postings_;
    std::vector<std::string> errors_;
};

} // namespace talvs::checkrun
