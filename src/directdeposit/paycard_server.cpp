/*
 * Handles the paycard upload for employees kept on a database server. The unsent holders are
 * queried, turned into the text of the upload file, and later marked by record id. The three steps
 * are separate calls, so nothing is marked until the caller passes the ids back. Lines are formed
 * with the same helpers as the office's own upload.
 */
#include "directdeposit/paycard_server.h"

#include "directdeposit/paycards.h"
#include "platform/core/text.h"

namespace talvs::directdeposit {
namespace {

// Plain SQL that both the server's dialect and standard SQL take; every value is bound.
constexpr const char* selectUnsent =
    "SELECT p.fname, p.mname, p.lname, p.bankacct, p.emp_addr, p.emp_addr2, p.emp_city, p.emp_state, p.emp_zip, "
    "p.email, p.emp_phone, p.emp_birth, p.emp_number, p.record_id "
    "FROM premploy p INNER JOIN add_emp_info a ON a.mrecord_id = p.record_id "
    "WHERE a.log1 > ? AND (a.log2 IS NULL OR a.log2 <= ?) "
    "ORDER BY p.record_id";

/// Well under the number of values that a server takes in one statement.
constexpr std::size_t idsPerStatement = 500;

/// 07/04/1985 from 1985-07-04, which is how a date comes from the driver; empty for an absent date.
std::string serverDate(const std::string& iso)
{
    // An absent date arrives here as an empty text. The length test also keeps `substr` from
    // starting beyond the end, which would throw.
    if (iso.size() < 10)
        return {};
    return iso.substr(5, 2) + "/" + iso.substr(8, 2) + "/" + iso.substr(0, 4);
}

} // namespace

std::vector<ServerHolder> unsentServerHolders(const odbc::Connection& server)
{
    std::vector<ServerHolder> holders;
    // The two zeros bind to `log1 > ?` and `log2 <= ?`, so a sent flag that is null or zero both
    // count as not sent.
    for (const odbc::Row& row : server.query(selectUnsent, {std::int64_t{0}, std::int64_t{0}})) {
        std::vector<std::string> values;
        for (const odbc::Cell& cell : row)
            values.push_back(cell.value_or(""));
        // Makes the indexes 0 to 13 below valid. They follow the order of the SELECT list, so a
        // column added or moved there has to be matched here.
        values.resize(14);
        holders.push_back({values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7],
                           values[8], values[9], values[10], values[11], values[12], trimmed(values[13])});
    }
    return holders;
}

std::string serverPaycardFile(const std::vector<ServerHolder>& holders)
{
    std::string file = "firstname,initial,lastname,accountnumber,address,city,state,zipcode,email,phone,dob,country,"
                       "govid,govidtype,govidissuer,keyfield\r\n";
    // The values stand in the order of the header above. Only the first five characters of the zip
    // code go out: "30301-1234" becomes 30301.
    for (const ServerHolder& holder : holders)
        file += uploadLine({holder.fname, holder.mname, holder.lname, holder.bankacct,
                            joinedAddress(holder.emp_addr, holder.emp_addr2), holder.emp_city, holder.emp_state,
                            left(trimmed(holder.emp_zip), 5), holder.email, holder.emp_phone,
                            serverDate(holder.emp_birth), "US", holder.emp_number, "SSN", "USA", holder.record_id});
    return file;
}

void markSentOnServer(const odbc::Connection& server, const std::vector<std::string>& record_ids, Date today)
{
    server.transaction([&] {
        // 1,200 ids take three statements, of 500, 500 and 200; an empty list runs none. The
        // transaction spans them all, so a failure in the last also undoes the first.
        for (std::size_t from = 0; from < record_ids.size(); from += idsPerStatement) {
            const std::size_t count = std::min(idsPerStatement, record_ids.size() - from);
            // The flag and the date come first because their marks precede the id list in the
            // statement.
            std::vector<odbc::Parameter> values{std::int64_t{1}, today};
            std::string marks;
            for (std::size_t i = 0; i < count; ++i) {
                marks += i ? ", ?" : "?";
                // Throws when an id is not a number, before the statement of its batch is run.
                values.emplace_back(std::stoll(record_ids[from + i]));
            }
            server.execute("UPDATE add_emp_info SET log2 = ?, date1 = ? WHERE mrecord_id IN (" + marks + ")", values);
        }
    });
}

} // namespace talvs::directdeposit
