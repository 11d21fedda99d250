#pragma once

#include "joborders/forms/client_panel.h"
#include "joborders/forms/staffing_panel.h"
#include "joborders/order_set.h"
#include "joborders/orders.h"
#include "shell/screens/joborders.h"

namespace talvs::joborders {

/// `joborder`: one order at a time, with its client on the left and its staffing on the right.
/// Its page is in job_order_form.cpp, how it finds, adds and deletes orders in order_finding.cpp, and what its other
/// buttons do in order_commands.cpp.
class JobOrderForm : public Screen {
public:
    JobOrderForm(Workstation& station, const screens::JobOrderArgs& args);

private:
    std::string windowCaption() const;
    std::string setCaption() const;
    Item header();
    Item orderCard();
    Item ratesCard();
    Item workCard();
    Item searchCard();
    Item printBar();
    Item statusBox();
    Field box(const ColumnRef& column, std::string tip = {});
    Field capitals(const ColumnRef& column);
    Field dateBox(const ColumnRef& column, std::string tip);
    Field check(const char* caption, const ColumnRef& column, std::string tip);
    Button button(LiveText caption, std::string tip, Action action);

    void showOrder();
    /// Moves to an order, or to none, and puts the cursor on its start date.
    void goTo(RowId order);
    void move(Navigator::Move where);
    void startwithone(const screens::JobOrderArgs& args);
    void offerFirstOrder(const std::string& client, Defaults defaults);
    void findClient(By by);
    void findInList(OrderSet::Kind kind);
    void findByNumber();
    void add();
    void copy();
    void erase();

    void chooseSkill(By by);
    void chooseJobType();
    void chooseStatusDate();
    void askMarkup();
    void editDefaults();
    void search();
    void printOrder();
    void refreshPriorities();
    void printCards();
    void printSchedules();
    void recountConfirmed();

    OrderSet set_;
    CurrentOrder current_;
    Cursor<Joborder>& order_ = current_.order;
    ClientPanel client_{*this, current_};
    StaffingPanel staffing_{*this, current_};
    Handle title_;
    Handle startDate_;
};

} // namespace talvs::joborders
