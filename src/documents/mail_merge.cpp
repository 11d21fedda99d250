/*
 * Builds flat data sets for a Word mail merge and links main documents to them over ODBC. Each
 * sheet function declares its columns and then gives every row its values in exactly that order,
 * and buildDataSet writes the sheet to a fixed path in the home folder. saveFinalDataSet copies
 * selected rows of a result to a .mrg file. linkMainDocument registers the data source for a
 * result's file, then puts the connection and the select statement into the document.
 */
#include "documents/mail_merge.h"

#include "clients/departments.h"
#include "data/assignments.h"
#include "data/clients.h"
#include "data/code_tables.h"
#include "data/employees.h"
#include "data/job_orders.h"
#include "data/skill_screens.h"
#include "documents/results.h"
#include "platform/core/text.h"
#include "platform/desktop/docx.h"
#include "platform/store/odbc.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace talvs::documents {
namespace fs = std::filesystem;

// Width caps the first and last names, and the middle name is cut to one character to fit the
// mname column. Callers pass the width of their own name columns, 25 for employees and 20 for
// assignments.
SplitName splitName(std::string_view name, int width)
{
    const PersonName split = talvs::splitName(name, {.withoutCommaGiven = true, .lastAsKept = true});
    return {
        .fname = left(split.firstName(24), width), .mname = left(split.middle(), 1), .lname = left(split.last, width)};
}

// An empty date gives empty text. Any other gives ten characters, such as 03/12/1980, the width of
// the birthdate and bday columns.
std::string shortBirthDate(Date date)
{
    return date.empty() ? std::string() : date.text("MM/dd/yyyy");
}

// Gives March 12, 1980, with the day padded to two places. The longest month name makes 18
// characters, as in September 30, 1980, which fits the 20 of cbirthday.
std::string employeeBirthDay(Date date)
{
    if (date.empty())
        return {};
    return date.monthName() + " " + paddedLeft(std::to_string(date.day()), 2) + ", " + std::to_string(date.year());
}

// Differs from employeeBirthDay in where the comma stands: March, 12 1980. It fills the cbday
// column of both assignment variants.
std::string assignmentBirthDay(Date date)
{
    if (date.empty())
        return {};
    return date.monthName() + ", " + paddedLeft(std::to_string(date.day()), 2) + " " + std::to_string(date.year());
}

fs::path dataSetPath(DataSet set, const fs::path& home)
{
    switch (set) {
    case DataSet::Employees:
        return resultPath("qbeemploy", home);
    case DataSet::Clients:
        return resultPath("qbeclient", home);
    // Both assignment variants share this path although their columns differ, so the file holds
    // one of them at a time.
    default:
        return resultPath("qbeassg", home);
    }
}

namespace {

/// A data set as it is built: its columns, and its rows in their order.
struct Sheet {
    // Every row needs one value for each column, in this order. Sheet itself does not check it, so
    // a new column must be added at the same place in both.
    std::vector<ColumnInfo> columns;
    std::vector<std::vector<Value>> rows;

    Sheet& text(std::string name, int width) { return add(std::move(name), Kind::Text, width, 0); }
    Sheet& memo(std::string name) { return add(std::move(name), Kind::Memo, 0, 0); }
    Sheet& date(std::string name) { return add(std::move(name), Kind::Date, 0, 0); }
    Sheet& amount(std::string name) { return add(std::move(name), Kind::Number, 9, 2); }
    Sheet& flag(std::string name) { return add(std::move(name), Kind::Flag, 0, 0); }

private:
    // Returning the sheet lets the declarations be chained, and the order of the calls becomes the
    // order of the columns.
    Sheet& add(std::string name, Kind kind, int width, int places)
    {
        columns.push_back(ColumnInfo{std::move(name), kind, width, places, 0});
        return *this;
    }
};

Sheet employeeSheet(const Database& db)
{
    Sheet sheet;
    sheet.flag("ok").text("ssn", 9).text("fname", 25).text("mname", 1).text("lname", 25).text("name", 26);
    sheet.text("address", 40).text("city", 30).text("state", 2).text("zip", 10).text("phone", 13);
    sheet.text("altphone", 13).text("birthdate", 10).text("cbirthday", 20).text("status", 3).text("email", 80);
    // The widths of the three check columns equal their longest phrases: References not checked
    // has 22 characters, I Nine not checked 18 and W4 not checked 14. A longer wording needs a
    // wider column.
    sheet.memo("education").memo("tempexp").memo("comments").text("reference_ck", 22).text("inine_ck", 18);
    sheet.text("w4_ck", 14);
    // Only the listed fields are read, so a new column in the sheet needs its source field added
    // here too.
    std::vector<Premploy> employees =
        db.from(premploy)
            .only({&Premploy::emp_number, &Premploy::emp_name, &Premploy::emp_addr, &Premploy::emp_city,
                   &Premploy::emp_state, &Premploy::emp_zip, &Premploy::emp_phone, &Premploy::emp_aphone,
                   &Premploy::emp_birth, &Premploy::emp_status, &Premploy::email, &Premploy::education,
                   &Premploy::tempexp, &Premploy::emp_genmem, &Premploy::refcheck, &Premploy::inine, &Premploy::wfour})
            .all();
    // The sort uses the name as stored, before proper changes its case. Employees with equal names
    // stay in the order the database gave them.
    std::ranges::stable_sort(employees, {}, &Premploy::emp_name);
    for (const Premploy& employee : employees) {
        // The name is cased before it is split, so that its parts match the full name in the row.
        const std::string name = proper(employee.emp_name);
        const SplitName split = splitName(name, 25);
        // These 22 values answer the 22 columns declared above one for one. The first is ok, the
        // tick, which starts unset in every row.
        sheet.rows.push_back({false,
                              employee.emp_number,
                              split.fname,
                              split.mname,
                              split.lname,
                              name,
                              proper(employee.emp_addr),
                              proper(employee.emp_city),
                              upper(employee.emp_state),
                              employee.emp_zip,
                              employee.emp_phone,
                              employee.emp_aphone,
                              shortBirthDate(employee.emp_birth),
                              employeeBirthDay(employee.emp_birth),
                              employee.emp_status,
                              employee.email,
                              employee.education,
                              employee.tempexp,
                              employee.emp_genmem,
                              employee.refcheck ? "References checked" : "References not checked",
                              employee.inine ? "I Nine checked" : "I Nine not checked",
                              employee.wfour ? "W4 checked" : "W4 not checked"});
    }
    return sheet;
}

// Reads a table into a map for lookups by key. When a key repeats, try_emplace keeps the first row
// and ignores the later ones. The columns passed in must include the key itself and whatever the
// caller reads from the rows.
template <class R>
std::map<std::string, R, std::less<>> byKey(const Database& db, const Table<R>& table, std::string R::*key,
                                            ColumnRefs columns)
{
    std::map<std::string, R, std::less<>> rows;
    db.from(table).only(std::move(columns)).each([&](const R& row) { rows.try_emplace(row.*key, row); });
    return rows;
}

// Builds both assignment variants. With jobOrders set, four columns have other names, the client's
// address is added, and notes and skillcode are left out. The same conditions come back where the
// values are appended, so a change to one place must be made in the other.
Sheet assignmentSheet(const Database& db, bool jobOrders)
{
    Sheet sheet;
    // Column g takes the status from the employee's record and j the status from the assignment,
    // two fields that are both called emp_status.
    sheet.flag("ok").text("client", 40).text("jobno", 10).text("g", 3).text("name", 26).text("j", 3);
    sheet.text("ssn", 9).text("fname", 20).text("mname", 1).text("lname", 20).text("addr", 40).text("ecity", 30);
    // The job-order variant calls the employee's number phone, while the other variant keeps that
    // name for the client's number further on. Each renames the second number so that no column
    // name occurs twice.
    sheet.text("estate", 2).text("zip", 10).text(jobOrders ? "phone" : "ephone", 13);
    sheet.text(jobOrders ? "alt" : "altphone", 13).text("bday", 10).text("cbday", 20).text("email", 80);
    sheet.text("loc", 25).text(jobOrders ? "no" : "number", 10);
    if (jobOrders)
        sheet.text("addr1", 40).text("addr2", 40).text("city", 30).text("state", 2).text("czip", 10);
    sheet.text("cname", 40).text(jobOrders ? "cphone" : "phone", 13).text("fax", 13).date("start").date("end");
    sheet.amount("pay").amount("bill");
    if (!jobOrders)
        sheet.memo("notes");
    sheet.text("title", 40);
    if (!jobOrders)
        sheet.text("skillcode", 4);
    sheet.text("skill", 40);

    // Each employee's, client's, order's and skill's values are worked out once, however many rows repeat them.
    struct EmployeePart {
        Value status;
        Value name;
        std::vector<Value> rest; // ssn to email
    };
    // Rows point at the values in this map and the ones below. An unordered_map does not move its
    // elements when it grows, and nothing is added once the assignments are being read, so those
    // pointers stay valid.
    std::unordered_map<std::string, EmployeePart> employees;
    db.from(premploy)
        .only({&Premploy::emp_number, &Premploy::emp_name, &Premploy::emp_addr, &Premploy::emp_city,
               &Premploy::emp_state, &Premploy::emp_zip, &Premploy::emp_phone, &Premploy::emp_aphone,
               &Premploy::emp_birth, &Premploy::emp_status, &Premploy::email})
        .each([&](const Premploy& employee) {
            const std::string name = proper(employee.emp_name);
            const SplitName split = splitName(name, 20);
            // The 13 values in rest match the columns from ssn to email in order, and they are
            // appended as one block.
            employees.try_emplace(
                employee.emp_number,
                EmployeePart{employee.emp_status,
                             name,
                             {employee.emp_number, split.fname, split.mname, split.lname, proper(employee.emp_addr),
                              proper(employee.emp_city), upper(employee.emp_state), employee.emp_zip,
                              employee.emp_phone, employee.emp_aphone, shortBirthDate(employee.emp_birth),
                              assignmentBirthDay(employee.emp_birth), employee.email}});
        });
    struct ClientPart {
        // Keeps the name as stored for sorting, while the row shows the cased form.
        std::string sortName;
        std::vector<Value> name;    // client
        std::vector<Value> place;   // loc and number
        std::vector<Value> address; // the job-order variant's address1 to czip
        std::vector<Value> contact; // cname, its phone and fax
    };
    std::unordered_map<std::string, ClientPart> clients;
    db.from(arcustmr)
        .only({&Arcustmr::number, &Arcustmr::name, &Arcustmr::location, &Arcustmr::address1, &Arcustmr::address2,
               &Arcustmr::city, &Arcustmr::state, &Arcustmr::zipcode, &Arcustmr::cname1, &Arcustmr::cphone1,
               &Arcustmr::faxnumber})
        .each([&](const Arcustmr& client) {
            // The values are split into groups because other columns stand between them in the
            // row, and because the address goes only into the job-order variant.
            clients.try_emplace(client.number, ClientPart{client.name,
                                                          {proper(client.name)},
                                                          {proper(client.location), client.number},
                                                          {proper(client.address1), proper(client.address2),
                                                           proper(client.city), upper(client.state), client.zipcode},
                                                          {proper(client.cname1), client.cphone1, client.faxnumber}});
        });
    std::unordered_map<std::string, Value> titles;
    db.from(joborder).only({&Joborder::jobno, &Joborder::title}).each([&](const Joborder& order) {
        titles.try_emplace(order.jobno, proper(order.title));
    });
    std::unordered_map<std::string, Value> skills;
    db.from(prskill).only({&Prskill::skill_code, &Prskill::skill_text}).each([&](const Prskill& skill) {
        skills.try_emplace(skill.skill_code, proper(skill.skill_text));
    });

    // The assignments that have all four, with just the columns that the rows take, and small entries pointing at
    // them to sort.
    struct Assignment {
        std::string jobno, emp_status, notes, skillcode;
        Date startdate, enddate;
        Decimal pay, bill;
    };
    struct Joined {
        Assignment assignment;
        const EmployeePart* employee;
        const Value* title;
        const ClientPart* client;
        const Value* skill;
    };
    std::vector<Joined> joined;
    db.from(prassign)
        .only({&Prassign::emp_number, &Prassign::jobno, &Prassign::number, &Prassign::emp_status, &Prassign::startdate,
               &Prassign::enddate, &Prassign::pay, &Prassign::bill, &Prassign::notes, &Prassign::skillcode})
        .each([&](const Prassign& assignment) {
            const auto employee = employees.find(assignment.emp_number);
            const auto title = titles.find(assignment.jobno);
            const auto client = clients.find(assignment.number);
            const auto skill = skills.find(assignment.skillcode);
            // An assignment with any of the four missing gives no row at all. One whose skill code
            // is not in the skill table is left out, for example, even if its employee, order and
            // client are found.
            if (employee != employees.end() && title != titles.end() && client != clients.end() &&
                skill != skills.end())
                joined.push_back({{assignment.jobno, assignment.emp_status, assignment.notes, assignment.skillcode,
                                   assignment.startdate, assignment.enddate, assignment.pay, assignment.bill},
                                  &employee->second,
                                  &title->second,
                                  &client->second,
                                  &skill->second});
        });
    // The pointers are taken only after joined is complete, because a growing vector moves its
    // elements and would leave earlier pointers dangling.
    std::vector<const Joined*> order;
    order.reserve(joined.size());
    for (const Joined& row : joined)
        order.push_back(&row);
    // Rows are sorted by client name and then by job number, and equal pairs keep the order they
    // were read in. Job numbers compare as text, so 10 comes before 9.
    std::ranges::stable_sort(order, [](const Joined* a, const Joined* b) {
        return std::tie(a->client->sortName, a->assignment.jobno) < std::tie(b->client->sortName, b->assignment.jobno);
    });

    const auto append = [](std::vector<Value>& values, const std::vector<Value>& more) {
        values.insert(values.end(), more.begin(), more.end());
    };
    sheet.rows.reserve(order.size());
    for (const Joined* row : order) {
        const Assignment& assignment = row->assignment;
        const EmployeePart& employee = *row->employee;
        const ClientPart& client = *row->client;
        // From here the values go in column by column: 35 for the job-order variant and 32 for the
        // other. A value out of place would shift all those after it under the wrong headings.
        std::vector<Value>& values = sheet.rows.emplace_back();
        values.reserve(sheet.columns.size());
        values.emplace_back(false);
        append(values, client.name);
        values.emplace_back(assignment.jobno);
        values.push_back(employee.status);
        values.push_back(employee.name);
        values.emplace_back(assignment.emp_status);
        append(values, employee.rest);
        append(values, client.place);
        // Adds the five address values under the same condition that declared addr1 to czip.
        if (jobOrders)
            append(values, client.address);
        append(values, client.contact);
        values.emplace_back(assignment.startdate);
        values.emplace_back(assignment.enddate);
        values.emplace_back(assignment.pay);
        values.emplace_back(assignment.bill);
        if (!jobOrders)
            values.emplace_back(assignment.notes);
        values.push_back(*row->title);
        if (!jobOrders)
            values.emplace_back(assignment.skillcode);
        values.push_back(*row->skill);
    }
    return sheet;
}

Sheet clientSheet(const Database& db)
{
    Sheet sheet;
    sheet.flag("ok").text("number", 10).text("name", 40).text("address1", 40).text("address2", 40).text("city", 30);
    sheet.text("state", 2).text("zipcode", 10).text("personnel", 40).text("p_phone", 13).text("p_phoneext", 4);
    sheet.text("billcontact", 40).text("billphone", 13).text("bphoneext", 4).text("billaddr", 40);
    sheet.text("billaddr2", 40).text("billcity", 30).text("billstate", 2).text("billzip", 10).text("status", 13);
    sheet.text("skillname", 40).text("salesman", 10).text("sales", 40).text("ledger", 40);

    // Both lookup tables are read whole before the loop, which saves a query for each client.
    const auto screens = byKey(db, jskill, &Jskill::wskill, {&Jskill::wskill, &Jskill::title});
    const auto salespeople = byKey(db, arslsman, &Arslsman::code, {&Arslsman::code, &Arslsman::name});
    // Whole client records are read here, so a new column needs no change to this query.
    std::vector<Arcustmr> clients = db.from(arcustmr).all();
    std::ranges::stable_sort(clients, {}, &Arcustmr::name);
    for (const Arcustmr& client : clients) {
        std::string skillName;
        // The clerical and industrial types get their names here without a look at the screen
        // table. Other types take the title found there, and a type found nowhere leaves the name
        // empty.
        if (client.type == skill_type::clerical)
            skillName = "Clerical";
        else if (client.type == skill_type::industrial)
            skillName = "Industrial";
        else if (const auto screen = screens.find(client.type); screen != screens.end())
            skillName = screen->second.title;
        // A salesman code without a match still appears in its own column, while the name beside
        // it stays empty.
        const auto salesperson = salespeople.find(client.salesman);
        // There are 24 values for the 24 columns above, in the same order. Active Client is
        // exactly as long as the 13 characters of the status column.
        sheet.rows.push_back({false,
                              client.number,
                              proper(client.name),
                              proper(client.address1),
                              proper(client.address2),
                              proper(client.city),
                              client.state,
                              client.zipcode,
                              proper(client.cname1),
                              client.cphone1,
                              client.phone1ext,
                              proper(client.bname),
                              client.bphone,
                              client.phone3ext,
                              proper(client.baddress),
                              proper(client.baddress2),
                              proper(client.bcity),
                              client.bstate,
                              client.bzip,
                              client.cstatus ? "Active Client" : "Prospect",
                              skillName,
                              client.salesman,
                              salesperson == salespeople.end() ? std::string() : salesperson->second.name,
                              client.ledname});
    }
    return sheet;
}

// Quotes a name for SQL and doubles any quote inside it, so a"b becomes "a""b". Quoting also makes
// names usable that are SQL keywords, such as the end column of the assignment sheets.
std::string sqlName(std::string_view name)
{
    return "\"" + replaced(name, "\"", "\"\"") + "\"";
}

} // namespace

ResultFile buildDataSet(const Database& db, DataSet set, const fs::path& home)
{
    // This comes before the sheets are built, because they read cname1 and bname from the client
    // records. The employee sheet uses neither and skips it.
    if (set != DataSet::Employees)
        clients::update_cname1_bname(db);
    // Whatever is neither employees nor clients goes to assignmentSheet, and the flag then picks
    // the variant.
    const Sheet sheet = set == DataSet::Employees ? employeeSheet(db)
                        : set == DataSet::Clients ? clientSheet(db)
                                                  : assignmentSheet(db, set == DataSet::JobOrders);
    return ResultFile::create(dataSetPath(set, home), sheet.columns, sheet.rows);
}

ResultFile saveFinalDataSet(const ResultFile& data, fs::path file)
{
    // The given extension is replaced and not added to, so letters.docx gives letters.mrg. The
    // path was passed by value, so the caller's own stays unchanged.
    file.replace_extension(".mrg");
    std::vector<std::vector<Value>> rows;
    for (const AnyRecord* row : rowsWithin(data)) {
        std::vector<Value>& values = rows.emplace_back();
        // Values are read through the result's own column list, which is also passed to create, so
        // the copy has the same columns in the same order. If no rows are selected, the file is
        // created from the columns alone.
        for (const ColumnInfo& column : data.type().columns())
            values.push_back(column.get(row->record()));
    }
    return ResultFile::create(file, data.type().columns(), rows);
}

std::string mailMergeConnection(const fs::path& dataSet)
{
    // The data set's path goes into the connection itself, beside the name of the data source.
    return odbc::connectionString({{"DSN", mailMergeSource}, {"Database", dataSet.string()}});
}

std::string mailMergeStatement(const ResultFile& data)
{
    // Columns are named one by one in the result's order. A result with the columns ok and ssn and
    // the alias people gives Select "ok","ssn" from "people".
    std::vector<std::string> names;
    for (const ColumnInfo& column : data.type().columns())
        names.push_back(sqlName(column.name));
    return "Select " + joined(names, ",") + " from " + sqlName(data.alias());
}

void linkMainDocument(const ResultFile& data, const fs::path& mainDocument)
{
    // The path is made absolute because the word processor reads the data set from its own
    // process, where a relative path could lead elsewhere.
    const fs::path file = fs::absolute(data.file());
    const docx::OdbcMailMerge merge{mailMergeConnection(file), mailMergeStatement(data)};
    // With an error code passed in, exists answers false on a failure and does not throw. The
    // format is checked only for a document that is found.
    std::error_code missing;
    if (fs::exists(mainDocument, missing) && !docx::isWordDocument(mainDocument))
        throw Refusal(mainDocument.string() + " is not a Word document (.docx): binary .doc files cannot be read.",
                      "Error");
    // Registration comes before the document is changed, so if it fails the document is left as it
    // was. The source name is fixed, so each link points it at the data set in hand.
    if (!odbc::registerUserDataSource(
            mailMergeSource, dataSetDriver,
            {{"Description", "TALVS mail merge data set (SQLite3 ODBC driver)"}, {"Database", file.string()}}))
        throw Refusal(std::string("The data source ") + mailMergeSource +
                          " could not be registered with the ODBC "
                          "driver " +
                          dataSetDriver + ", so the word processor could not read the data set.",
                      "Error");
    docx::linkMailMerge(mainDocument, merge);
}

} // namespace talvs::documents
