#pragma once

#include "data/settings.h"
#include "platform/store/odbc.h"
#include "platform/store/table.h"

// The paycard upload of an office whose employees live on a database server, reached through ODBC.
namespace talvs::directdeposit {

/// A holder as the server keeps them: the name in three parts, absent values empty.
struct ServerHolder {
    std::string fname;
    std::string mname;
    std::string lname;
    std::string bankacct;
    std::string emp_addr;
    std::string emp_addr2;
    std::string emp_city;
    std::string emp_state;
    std::string emp_zip;
    std::string email;
    std::string emp_phone;
    std::string emp_birth; // yyyy-mm-dd, as the server gives a date
    std::string emp_number;
    std::string record_id;
};

/// The holders with the paycard flag and without the sent flag, in the order of their record ids.
std::vector<ServerHolder> unsentServerHolders(const odbc::Connection& server);
/// The account-number layout with a sixteenth column, the record id.
std::string serverPaycardFile(const std::vector<ServerHolder>& holders);
/// Marks those holders as sent today, all of them in one transaction or none.
void markSentOnServer(const odbc::Connection& server, const std::vector<std::string>& record_ids, Date today);

} // namespace talvs::directdeposit
