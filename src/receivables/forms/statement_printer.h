#pragma once

#include "receivables/statements.h"
#include "shell/screen.h"

namespace talvs::receivables {

/// `statemen`: prints the statements, and closes the statement period by accepting them.
class StatementPrinter : public Screen {
public:
    explicit StatementPrinter(Workstation& station);

private:
    void printStatements(const std::optional<std::string>& client);
    void acceptStatements();

    Cursor<Custbal> clients_{*this};
    StatementDates dates_;
    bool accepted_ = false;
    Handle firstBox_;
};

} // namespace talvs::receivables
