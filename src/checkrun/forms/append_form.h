#pragma once

#include "checkrun/open_run.h"
#include "platform/forms/kit.h"
#include "shell/screen.h"

namespace talvs::checkrun {

/// `get_ck`: shows what closing the pay run will post, and posts it.
class AppendForm : public Screen {
public:
    explicit AppendForm(Workstation& station);

private:
    /// An amount of the run, side by side.
    struct Figure : Record {
        RECORD(Figure);
        COLUMN(caption, Text<30>);
        COLUMN(account, Text<50>);
        COLUMN(temps, Money);
        COLUMN(staff, Money);
        COLUMN(total, Money);
    };

    Item accounts();
    Labelled account(const char* caption, std::string Prclient::*number, std::string Prclient::*name,
                     std::function<Decimal()> amount = {});
    Item federalTaxes();
    Item commands();
    Button calculatorButton(const char* caption, ScreenKey<> calculator);

    /// `upaccts`: reads the run and the company's accounts afresh.
    void readRun();
    std::vector<Figure> figures() const;
    /// The run cannot be appended before its bank file has been seen to, since that is made from the open checks;
    /// and it must be seen to again when they have changed since.
    bool needsdir() const { return !run_.hasdirdep.empty() && run_.hasdirdep != depositsHandled_; }
    void handleDeposits();
    void append();

    /// `newinvnum` is fixed when the form opens.
    DateTime opened_;
    OpenRun run_;
    std::map<RowId, Decimal> depositsHandled_;
    Cursor<Figure> figures_{*this};
};

} // namespace talvs::checkrun
