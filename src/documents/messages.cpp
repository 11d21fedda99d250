/*
 * Works out who on a job order, or in the whole books, can be reached by e-mail or text message,
 * and records an offer once it has gone out. Both offer lists start from the same sorted join of
 * assignments and employees, and then keep the rows with a usable address. The ticked rows become
 * one address text, which can be split again into its entries. Logging takes the same rows, so the
 * ticks decide both who is addressed and who gets a contact row.
 */
#include "documents/messages.h"

#include "data/assignments.h"
#include "data/clients.h"
#include "data/contacts.h"
#include "data/employees.h"
#include "platform/core/text.h"
#include "platform/desktop/desktop.h"
#include "platform/store/query.h"

#include <algorithm>
#include <map>

namespace talvs::documents {
namespace {

// Compared with a status that has been trimmed and put in upper case, so it must itself stay in
// upper case.
constexpr auto confirmed = "CON";

// Compares the name first and `theorder` only between equal names, so a confirmed assignment leads
// its employee's rows but not the whole list.
bool byNameThenConfirmed(const OfferLine& a, const OfferLine& b)
{
    return std::tie(a.name, a.theorder) < std::tie(b.name, b.theorder);
}

/// The order's assignments with their employees, who must exist.
OfferList assignmentsOf(const Database& db, const std::string& jobno)
{
    OfferList lines;
    // Fetches each employee found once, however many assignments of the order name them. It is
    // called inside the read below, together with the second pass over the assignments.
    const auto employees = [&] {
        std::map<std::string, Premploy, std::less<>> found;
        for (const Prassign& assignment : db.from(prassign).where(&Prassign::jobno, jobno).all())
            if (!found.contains(assignment.emp_number))
                if (auto employee = db.find(premploy, &Premploy::emp_number, assignment.emp_number))
                    found.emplace(assignment.emp_number, std::move(*employee));
        return found;
    };
    std::map<std::string, Premploy, std::less<>> people;
    db.reading([&] {
        people = employees();
        for (const Prassign& assignment : db.from(prassign).where(&Prassign::jobno, jobno).all()) {
            const auto employee = people.find(assignment.emp_number);
            // An assignment whose employee was not found is left out, since there is no name or
            // address to offer to.
            if (employee == people.end())
                continue;
            const Premploy& who = employee->second;
            // Two statuses are kept apart here: `gstatus` comes from the employee, `emp_status`
            // from the assignment. Each line starts ticked. A status of " con " gives `theorder`
            // 1; a blank one gives 2.
            lines.push_back({.precord_id = assignment.record_id,
                             .jobno = assignment.jobno,
                             .ok = true,
                             .gstatus = who.emp_status,
                             .name = who.emp_name,
                             .emp_number = who.emp_number,
                             .emp_status = assignment.emp_status,
                             .email = who.email,
                             .cell = who.phone2,
                             .theorder = upper(trimmed(assignment.emp_status)) == confirmed ? 1 : 2});
        }
    });
    // The sort is stable, so rows equal in name and `theorder` keep the order in which they were
    // read.
    std::ranges::stable_sort(lines, byNameThenConfirmed);
    return lines;
}

} // namespace

bool passesAddressTest(std::string_view field, std::size_t width)
{
    // The field's width and the stretch after the last period count characters, not bytes.
    std::string whole(field);
    // Restores the blanks that pad a stored field. The lower bound of 0 matters: for a field
    // longer than `width` the difference is negative, and casting it to an unsigned size would ask
    // for an enormous string.
    whole.append(static_cast<std::size_t>(std::max(0, static_cast<int>(width) - length(field))), ' ');
    const std::string text = trimmed(whole);
    // The empty test must come first, because front() and back() need at least one character.
    if (text.empty() || text.find(' ') != std::string::npos || text.front() == '@' || text.back() == '.')
        return false;
    if (std::ranges::count(text, '@') > 1)
        return false;
    // The search runs over the padded field, so trailing blanks count towards the tail. For an
    // address of six characters ending in ".co", with a width of 80, the tail is 2 letters plus 74
    // blanks, 76 in all, and passes. With a width of 6 it would be 2 and fail.
    const std::size_t lastPeriod = whole.rfind('.');
    const std::string_view tail =
        lastPeriod == std::string::npos ? std::string_view(whole) : std::string_view(whole).substr(lastPeriod + 1);
    if (length(tail) < 3)
        return false;
    // The pairs are looked for in the trimmed text, so padding plays no part here.
    for (const char* pair : {"..", ".@", "@."})
        if (text.find(pair) != std::string::npos)
            return false;
    return true;
}

bool isListedAddress(std::string_view field, std::size_t width)
{
    return passesAddressTest(field, width) && isSingleMailAddress(field);
}

OfferList emailOfferList(const Database& db, const std::string& jobno)
{
    // The width is read from the column's own definition, so the address test follows if the
    // column is resized.
    const std::size_t width = static_cast<std::size_t>(recordType<Premploy>()[&Premploy::email].width);
    OfferList lines;
    std::set<std::string> listed;
    // Relies on the sort order: the first row met for an employee is kept, which is the confirmed
    // one if there is one. An employee with a "CON" and another assignment therefore appears once,
    // with the confirmed assignment's `precord_id`.
    for (OfferLine& line : assignmentsOf(db, jobno))
        if (isListedAddress(line.email, width) && listed.insert(line.emp_number).second)
            lines.push_back(std::move(line));
    return lines;
}

// Unlike the e-mail list, this does not merge rows by employee: someone with two assignments on
// the order gets two lines.
OfferList textOfferList(const Database& db, const std::string& jobno)
{
    std::map<std::string, Cellphone, std::less<>> carriers;
    // Keys are trimmed here and at the lookup, so padding cannot prevent a match, but case still
    // counts. When two carriers share a trimmed name, the first one read stays.
    for (Cellphone& carrier : db.from(cellphone).all())
        carriers.emplace(trimmed(carrier.carrier), std::move(carrier));
    OfferList lines;
    for (OfferLine& line : assignmentsOf(db, jobno)) {
        const auto facts = db.find(add_emp_info, &AddEmpInfo::emp_number, line.emp_number);
        // An employee without extra facts is treated like one whose carrier is unknown, so a
        // single test drops both.
        const auto carrier = facts ? carriers.find(trimmed(facts->text2)) : carriers.end();
        if (carrier == carriers.end())
            continue;
        const auto address = textMessageAddress(line.cell, carrier->second);
        if (!address || !isSingleMailAddress(*address))
            continue;
        line.carrier = trimmed(carrier->second.address);
        line.textaddr = *address;
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string addressText(const OfferList& rows, Channel channel)
{
    std::string text;
    // Each address gets a semicolon on both sides, so rows a and b give ";a;;b;". The empty entry
    // between them is dropped when the text is split again.
    for (const OfferLine& row : rows)
        if (row.ok)
            text += ";" + trimmed(channel == Channel::Email ? row.email : row.textaddr) + ";";
    return text;
}

std::vector<std::string> addressesOf(std::string_view text)
{
    std::vector<std::string> addresses;
    for (const std::string& entry : split(text, ';'))
        if (!isBlank(entry))
            addresses.push_back(trimmed(entry));
    return addresses;
}

std::string sentMessage(std::string_view subject, std::string_view body, const std::string& attachment)
{
    std::string message = "Subject:" + trimmed(subject) + "\rBody:" + trimmed(body);
    if (!attachment.empty())
        message += "\r" + attachment;
    return message;
}

// Prepares the contact rows outside the transaction, then writes them and sets the assignments'
// flag together. Employees are gathered as a set, so the flag goes on all their assignments of the
// order that are free, not just on the ticked one.
int logOffer(const Database& db, Channel channel, const OfferList& rows, const OfferStamp& stamp)
{
    const std::string note = std::string(channel == Channel::Email ? "Email Sent" : "Text Message Sent") + " -- " +
                             trimmed(stamp.title) + " " + trimmed(stamp.jobno) + "\r" + stamp.message;
    const std::string time = stamp.now.text("HH:mm:ss");
    std::vector<Prcontac> contacts;
    std::set<std::string> employees;
    for (const OfferLine& row : rows) {
        if (!row.ok)
            continue;
        contacts.push_back({.emp_number = row.emp_number,
                            .con_date = stamp.now.date(),
                            .con_time = time,
                            .intials = stamp.initials,
                            .notes = note});
        employees.insert(row.emp_number);
    }
    // With nothing ticked, no transaction is opened.
    if (contacts.empty())
        return 0;
    int passedOver = 0;
    db.transaction([&] {
        // Counting from zero inside the body keeps the result right even if the body is run more
        // than once.
        passedOver = 0;
        db.insertAll(prcontac, contacts);
        const std::set<RowId> held = db.rowsLockedElsewhere(prassign);
        std::vector<Prassign> flagged;
        for (Prassign& assignment : db.from(prassign).where(&Prassign::jobno, stamp.jobno).all()) {
            if (!employees.contains(assignment.emp_number))
                continue;
            // A held assignment only misses its flag; the employee's contact row is still written.
            // The count is of assignments, so one employee can add more than one.
            if (held.contains(assignment.rowId)) {
                ++passedOver;
                continue;
            }
            (channel == Channel::Email ? assignment.log5 : assignment.log4) = true;
            flagged.push_back(std::move(assignment));
        }
        // Only the channel's own column is named for the update, though whole records are passed.
        if (!flagged.empty())
            db.updateAll(prassign, flagged,
                         {channel == Channel::Email ? ColumnRef(&Prassign::log5) : ColumnRef(&Prassign::log4)});
    });
    return passedOver;
}

std::vector<MassLine> employeeMassList(const Database& db)
{
    const std::size_t width = static_cast<std::size_t>(recordType<Premploy>()[&Premploy::email].width);
    std::vector<MassLine> lines;
    const std::vector<Output> outputs{{"name", col(&Premploy::emp_name)}, {"email", col(&Premploy::email)}};
    // Selects just the two columns needed. The indexes below follow the order of `outputs`: 0 is
    // the name, 1 the address.
    db.from(premploy).orderBy({&Premploy::emp_name}).eachSelected(outputs, [&](const AnyRecord& row) {
        const auto& columns = row.type().columns();
        std::string email = columns[1].get(row.record()).text();
        if (isListedAddress(email, width))
            lines.push_back({.name = columns[0].get(row.record()).text(), .email = std::move(email)});
    });
    return lines;
}

// Gives one line per department, so a client with three listed departments appears three times,
// and an address shared by two departments appears twice.
std::vector<MassLine> clientMassList(const Database& db)
{
    const auto width = static_cast<std::size_t>(recordType<Arcldept>()[&Arcldept::email].width);
    std::map<std::string, std::string, std::less<>> names;
    std::vector<MassLine> lines;
    // Names and departments are read inside one reading block, and names come first because each
    // department looks its client up by number.
    db.reading([&] {
        const std::vector<Output> outputs{{"number", col(&Arcustmr::number)}, {"name", col(&Arcustmr::name)}};
        db.from(arcustmr).eachSelected(outputs, [&](const AnyRecord& row) {
            const auto& columns = row.type().columns();
            names.emplace(columns[0].get(row.record()).text(), columns[1].get(row.record()).text());
        });
        for (const Arcldept& department : db.from(arcldept).all()) {
            if (!isListedAddress(department.email, width))
                continue;
            const auto client = names.find(department.number);
            // A department whose client is not found is kept with an empty name, which sorts to
            // the top.
            lines.push_back({.name = client == names.end() ? "" : client->second, .email = department.email});
        }
    });
    std::ranges::stable_sort(lines, {}, &MassLine::name);
    return lines;
}

bool isOptOut(std::string_view carrier)
{
    return equalsIgnoringCase(trimmed(carrier), textMessageOptOut);
}

Cellphone addCarrier(const Database& db)
{
    Cellphone added;
    db.transaction([&] {
        // The highest `record_id` is looked up in the same transaction as the insert. With 41 as
        // the highest, 42 is handed to the draw.
        const std::int64_t highest = db.from(cellphone).max(&Cellphone::record_id);
        added = db.insert(cellphone, {.record_id = db.draw("cellphone.record_id", highest + 1)});
    });
    return added;
}

} // namespace talvs::documents
