#pragma once

#include "maintenance/forms/grid_editor.h"

namespace talvs::maintenance {

/// The direct transaction editors: the grid editor on one fixed table, with fixed columns and headings, sorting by a
/// click on a heading, and without CANCEL.
class TransactionEditor : public GridEditor {
public:
    enum class Member { Bank, Payables, Receivables };

    /// `timelist`: the posted timecard lines or their history, of everybody or of one employee.
    TransactionEditor(Workstation& station, const screens::TimelistArgs& args);
    /// `dedulist`: the deductions of the open pay cycle, or their history.
    TransactionEditor(Workstation& station, bool history);
    /// `banklist`, `apaclist` and `araclist`.
    TransactionEditor(Workstation& station, Member member);
};

/// `voidit`: the Edit Transaction Menu.
class TransactionMenu : public Screen {
public:
    explicit TransactionMenu(Workstation& station);
};

} // namespace talvs::maintenance
