#pragma once

#include "data/clients.h"
#include "data/contacts.h"
#include "shell/contact_log.h"
#include "shell/picked.h"

namespace talvs::clients {

/// A log about one client, in a table whose record is Arcontac or derives from it.
class ClientLog : public ContactLog {
protected:
    ClientLog(Workstation& station, std::string title, const TableInfo& table, std::string number,
              Listed listed = Listed::ByDate);

    const std::string& number() const { return number_; }
    /// The box "First Entered" with its label, for a Fields beside the heading.
    Labelled firstEntered();
    /// Prints the entries of a period, as they are listed. The layout also gets `client`, `sdate` and `fdate`.
    Button printButton(std::string layout);

    Cursor<Arcustmr> client_;

private:
    std::vector<std::string> appointmentBody() const override;
    std::string appointmentCategory() const override { return "CLIENT"; }

    std::string number_;
};

/// `arcontac`: the sales diary of one client.
class SalesLog : public ClientLog {
public:
    SalesLog(Workstation& station, const Picked& client);

private:
    Field kindButtons();
    void addComment() override;
};

} // namespace talvs::clients
