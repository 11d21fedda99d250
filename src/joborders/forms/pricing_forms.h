#pragma once

#include "assignments/widgets/margin_panel.h"
#include "joborders/default_sets.h"
#include "shell/screens/joborders.h"

namespace talvs::joborders {

/// `gmwork` and `gmworkjob`: the default pay rates and markups of a client or of a job order.
class DefaultRatesForm : public Screen {
public:
    DefaultRatesForm(Workstation& station, const screens::ClientDefaultsArgs& client);
    DefaultRatesForm(Workstation& station, RowId order);

private:
    DefaultRatesForm(Workstation& station, const TableInfo& table, const Term& row);

    bool isOfOrder() const { return owner_.table() == &joborder; }
    std::string ownerName() const;
    Item setsCard();
    Item activeCard();
    Button worksheetButton();

    screens::MarginArgs worksheetTerms() const;
    void openWorksheet();

    AnyCursor owner_;
    const DefaultSet* pressed_ = nullptr;
};

/// `gmcalc`: what some hours at a pay and a bill rate would earn. It stores nothing.
class MarginForm : public Screen {
public:
    MarginForm(Workstation& station, const screens::MarginArgs& args);

    /// The markup shown, or 0 when it shows none, once the pay or the bill rate is no longer the one it opened on.
    std::optional<Decimal> result() const;

private:
    const screens::MarginArgs opened_;
    assignments::MarginPanel margin_{*this};
};

} // namespace talvs::joborders
