#pragma once

#include "banking/reconciliation.h"
#include "data/ledger.h"
#include "shell/screen.h"
#include "shell/screens/banking.h"

#include <QPointer>

namespace talvs::banking {

/// `qreconcile`: the account's uncleared items up to a statement's ending date, to tick against the statement, with
/// the figures that compare bank and books, and the posting of what cleared.
class ReconcileScreen : public Screen {
public:
    ReconcileScreen(Workstation& station, const screens::ReconcileArgs& args);

private:
    Item figuresCard();
    Item createCard();
    Item list(const char* title, Cursor<ReconItem>& items, bool checks);
    void showSummary();
    /// Finds the first row, in the list's order, whose column equals a typed value; none is current when none does.
    void find(Cursor<ReconItem>& items, const std::function<bool(const ReconItem&, const std::string&)>& equals);
    ReconLists lists() const;
    /// The figures over every row, worked out afresh.
    ReconFigures figures() const;
    /// The same, from the sums taken at the last refresh: the controls read these, so that each refresh goes over
    /// the lists once.
    ReconFigures shownFigures() const;
    void tally();
    void pickDate();
    void showNotCleared();
    /// While "Not Cleared" is ticked, moves the ticked checks out of the list and makes the row now at that position
    /// current.
    void setAsideTicked(int position);
    void pickAccount(Picked& account, const AccountType& type);
    void printList(bool checks);
    void clearRange(bool ticked);
    void save();
    void restore();
    void post();

    std::string account_;
    Date ending_;
    Decimal book_, statement_, interest_, service_;
    Picked interestAccount_, serviceAccount_;
    Cursor<ReconItem> deposits_{*this}, checks_{*this};
    std::vector<ReconItem> hidden_; // the ticked checks, while only the others are shown
    bool notCleared_ = false;
    ReconFigures sums_;        // the sums of the lists at the last refresh
    QPointer<Screen> summary_; // its own window, made when first shown
};

} // namespace talvs::banking
