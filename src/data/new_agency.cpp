/*
 * Sets up a new agency's data directory and fills its first rows. `createAgency` checks the
 * answers and the directory before it creates the database, so a Refusal from either check leaves
 * nothing behind. One transaction then adds the starter rows, the company's name, the first user
 * and the master log-in if there is one. The starter rows come from files built into the program,
 * which `linesOf` brings to one layout and `load` turns into typed records.
 */
#include "data/new_agency.h"

#include "data/company.h"
#include "data/schema.h"
#include "data/users.h"
#include "platform/core/csv.h"
#include "platform/core/embedded_file.h"
#include "platform/core/text.h"
#include "platform/core/unfit_text.h"
#include "platform/store/query.h"

namespace talvs {
namespace {

constexpr EmbeddedFile starterFiles[] = {
#include "starter_files.inc"
};

// Only the exact word "yes" sets a flag; "Yes" or an empty cell gives false.
Value cellValue(const ColumnInfo& column, const std::string& text)
{
    switch (column.kind) {
    case Kind::Integer:
    case Kind::Number:
        return Decimal::parse(text).value();
    case Kind::Flag:
        return text == "yes";
    default:
        return text;
    }
}

/// The line of column names, then a line for each row.
std::vector<CsvRow> linesOf(const EmbeddedFile& file)
{
    std::vector<CsvRow> lines = parseCsv(file.text);
    if (lines.at(0) != CsvRow{"column", "value"})
        return lines;
    // Turns the sheet on its side: "column,value", "city,Salem", "state,OR" become the two lines
    // "city,state" and "Salem,OR".
    std::vector<CsvRow> turned(2);
    for (const CsvRow& line : lines | std::views::drop(1)) {
        turned[0].push_back(line.at(0));
        turned[1].push_back(line.at(1));
    }
    return turned;
}

void load(const Database& db, const EmbeddedFile& file)
{
    const TableInfo* table = db.schema().find(file.stem);
    if (!table)
        throw Error("There is no table for the starter file " + std::string(file.stem));

    const std::vector<CsvRow> lines = linesOf(file);
    const CsvRow& names = lines.front();
    // The vector gets its full size here because `records` keeps pointers into it, which growth
    // could invalidate.
    std::vector<AnyRecord> rows(lines.size() - 1, AnyRecord(table->type()));
    std::vector<Record*> records;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // A row shorter than the line of names throws at `at`; cells beyond the names are ignored.
        for (std::size_t cell = 0; cell < names.size(); ++cell)
            rows[row].set(names[cell], cellValue(table->type()[names[cell]], lines[row + 1].at(cell)));
        records.push_back(&rows[row].record());
    }
    db.insertRecords(*table, records);
}

void checkLength(std::string_view text, int longest, const std::string& what)
{
    // A name must be typed back at the log-in, and look like what it is.
    if (const std::optional<std::string> unfit = unfitCharacter(text, TextUse::Name))
        throw Refusal(what + " cannot hold " + *unfit + ".");
    // Nothing of it shows: blanks of any width, such as a no-break space.
    if (showsNothing(text))
        throw Refusal(what + " cannot be blank.");
    if (length(trimmed(text)) > longest)
        throw Refusal(what + " can have at most " + std::to_string(longest) + " characters.");
}

void check(const NewAgency& agency)
{
    // The widths are read from the columns, so a widened column raises its limit here too.
    checkLength(agency.companyName, prclient.type()[&Prclient::l_name].width, "The company name");
    checkLogIn(agency.administrator);
    checkLength(agency.initials, datadict.type()[&Datadict::intial].width, "The initials");
    if (agency.master)
        checkLogIn(*agency.master);
}

Datadict administratorOf(const NewAgency& agency)
{
    // Name and initials are trimmed and put in capitals, while the password goes to
    // `storedPassword` as it was typed.
    Datadict user{.name = upper(trimmed(agency.administrator.name)),
                  .password = storedPassword(agency.administrator.password),
                  .intial = upper(trimmed(agency.initials))};
    setRights(user, Rights::administrator());
    return user;
}

} // namespace

void checkLogIn(const LogIn& logIn)
{
    checkLength(logIn.name, datadict.type()[&Datadict::name].width, "A user name");
    checkLength(logIn.password, longestPassword, "A password");
}

void requireNoData(const std::filesystem::path& directory)
{
    if (Database::existsIn(directory))
        throw Refusal(directory.string() + " already holds data.");
}

Database createAgency(const std::filesystem::path& directory, const NewAgency& agency)
{
    check(agency);
    requireNoData(directory);

    // Stored trimmed, because `checkLength` measured it without its outer blanks.
    const std::string companyName = trimmed(agency.companyName);
    const Database db = Database::create(directory, agencySchema(), agency.postgres);
    db.transaction([&] {
        // The starter rows come first, since the update below changes rows that exist and adds
        // none.
        addStarterRows(db);
        db.from(prclient).update({{&Prclient::clt_name, companyName}, {&Prclient::l_name, companyName}});
        db.insert(datadict, administratorOf(agency));
        if (agency.master)
            setMasterLogIn(db, agency.master->name, agency.master->password);
    });
    return db;
}

void addStarterRows(const Database& db)
{
    db.transaction([&] {
        for (const EmbeddedFile& file : starterFiles)
            load(db, file);
    });
}

} // namespace talvs
