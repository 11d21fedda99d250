#pragma once

#include "platform/forms/kit.h"
#include "shell/screen.h"
#include "shell/screens/checkrun.h"

namespace talvs::checkrun {

/// `upptd`: rebuilds the month, quarter and year totals. It keeps their tables to itself while it is open.
class TotalsForm : public Screen {
public:
    TotalsForm(Workstation& station, screens::PayPeriod period);

    screens::PayPeriod result() const { return period_; }

private:
    struct NeededTable {
        const char* caption;
        const char* file;
        const TableInfo& table;
        bool isRewritten;
        bool isOpen = false;
        Lock lock;
    };

    Item periodChoice();
    Item openTables();
    void openData();
    void start();

    screens::PayPeriod period_;
    std::array<NeededTable, 4> tables_;
};

} // namespace talvs::checkrun
