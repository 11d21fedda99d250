#pragma once

#include "clients/titles.h"
#include "shell/home.h"
#include "shell/screen.h"

namespace talvs::clients {

/// `srchcli`: the titles to look for, which this workstation remembers, and the printing of the clients that have them.
class ReverseSearchForm : public Screen {
public:
    ReverseSearchForm(Workstation& station, std::string alocation);

private:
    std::set<std::string> titles() const;
    void add();
    void erase();
    void eraseAll();
    std::vector<Srchcli> search() const;

    Database home_;
    Cursor<Arsrch> criteria_;
};

} // namespace talvs::clients
