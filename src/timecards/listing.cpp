/*
 * Exports the posted history as one flat table file. The list of sources drives everything: it
 * yields both the file's column layout and the matching outputs of a five-table join. The joined
 * lines are then read into memory as rows of values and written in a single call. The layout and
 * the outputs must stay in the same order, because values are matched to file columns by position.
 */
#include "timecards/listing.h"

#include "data/clients.h"
#include "data/code_tables.h"
#include "data/employees.h"
#include "data/postinst.h"
#include "platform/core/text.h"
#include "platform/desktop/dbf.h"

namespace talvs::timecards {
namespace {

// Added to the width of number columns, to leave room for a minus sign and a decimal point: a
// number column of width 8 takes 10 in the file.
constexpr int signAndPoint = 2;

/// The columns that one table gives the listing.
struct Source {
    const TableInfo& table;
    const char* columns;
};

// The order of the tables, and of the names within them, is the order of the columns in the file.
// The names lose their table there, so a name should appear in one entry only. Each must also be a
// column of its table, since it is looked up by name.
const std::array<Source, 5> sources{{
    {postinst, "employee dedser timecard emplname ss number ponumber skillcode joborder place rate transcode payrate "
               "billrate units arprocess prprocess batchdate batchnbr wkenddate del_flag pay_bill vemp vcust vtcode "
               "vrec vscode reference c_name mail"},
    {premploy, "emp_name emp_addr emp_city emp_state emp_zip emp_phone resident emp_ueded pcycle emp_uetax unemp "
               "emp_fedtax emp_birth emp_fedded emp_sttax emp_sttded emp_lctax emp_lctded emp_otelig emp_freqny "
               "emp_sick emp_fica local localper"},
    {arcustmr, "name address1 address2 city state zipcode cname1 baddress baddress2 bcity bstate bzip bname salesman "
               "csalesman statement invoice salestax fchgrt drate potential callback dterm staxper"},
    {artrnscd, "text"},
    {prskill, "skill_text"},
}};

// The type is read from the column's blank value. Only numbers are widened; other types keep the
// width they have in the store.
DbfColumn fileColumn(const ColumnInfo& column)
{
    const Value::Type type = column.blank().type();
    return {column.name, type, column.width + (type == Value::Type::Number ? signAndPoint : 0), column.places};
}

} // namespace

void instant(const Database& db, const std::filesystem::path& folder)
{
    std::vector<DbfColumn> columns;
    std::vector<Output> outputs;
    for (const Source& source : sources) {
        for (const std::string& name : split(source.columns, ' ')) {
            columns.push_back(fileColumn(source.table.type()[name]));
            // Qualified by table because several tables share column names: both the lines and the
            // clients have a number, for instance.
            outputs.push_back({name, col(source.table.name() + "." + name)});
        }
    }

    // The joins match on all four keys, so a line appears only when each of them finds its
    // partner. Sorting by name first and number second keeps two employees of the same name apart.
    const auto lines = db.from(postinst)
                           .join(premploy, col(&Premploy::emp_number) == col(&Postempt::employee))
                           .join(arcustmr, col(&Arcustmr::number) == col(&Postempt::number))
                           .join(artrnscd, col(&TransactionCode::code) == col(&Postempt::transcode))
                           .join(prskill, col(&Prskill::skill_code) == col(&Postempt::skillcode))
                           .orderBy({&Premploy::emp_name, &Postempt::employee, &Postempt::wkenddate});
    std::vector<std::vector<Value>> rows;
    for (const AnyRecord& line : lines.select(outputs)) {
        std::vector<Value>& row = rows.emplace_back();
        // Goes through the columns of the selected record, which follow the outputs, so that value
        // n of a row belongs to file column n.
        for (const ColumnInfo& column : line.type().columns())
            row.push_back(column.get(line.record()));
    }
    writeDbf(folder / "instant.dbf", columns, rows);
}

} // namespace talvs::timecards
