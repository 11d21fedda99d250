/*
 * Reads employee data through joins and turns the rows into plain records or, for the closed
 * orders, into a printable report. The joins of both record queries are inner, so a row without
 * its partner drops out.
 */
#include "reports/employee_queries.h"

#include "data/code_tables.h"
#include "data/deductions.h"
#include "data/employees.h"
#include "joborders/listing.h"
#include "matching/openings.h"
#include "reports/frame.h"

namespace talvs::reports {

std::vector<Ededuct> ededuct(const Database& db)
{
    std::vector<Output> outputs;
    // The source table is picked by column name: emp_name and t_dedtext come from the joined
    // tables, the rest from prdeduct. A column added to Ededuct from elsewhere needs a branch of
    // its own.
    for (const ColumnInfo& column : recordType<Ededuct>().columns()) {
        const char* table = column.name == "emp_name"    ? "premploy."
                            : column.name == "t_dedtext" ? "prdedtxt."
                                                         : "prdeduct.";
        outputs.push_back({column.name, col(table + column.name)});
    }
    return selectRows<Ededuct>(db.from(prdeduct)
                                   .join(premploy, col(&Premploy::emp_number) == col(&Prdeduct::ded_empnum))
                                   .join(prdedtxt, col(&Prdedtxt::t_dedcode) == col(&Prdeduct::ded_code))
                                   .orderBy({&Premploy::emp_name}),
                               outputs);
}

std::vector<Myadver> adver(const Database& db, DateRange dates)
{
    const auto entered = db.from(premploy)
                             .join(premplo2, col(&Premplo2::emp_number) == col(&Premploy::emp_number))
                             .where(col(&Premplo2::empdate).within(dates));
    std::vector<Myadver> rows;
    // The count beside hearof groups the rows by it; each group is then read back by output name.
    for (const AnyRecord& group :
         entered.select({out(&Premploy::hearof), {"cnt", col(&Premploy::emp_number), Output::Total::Count}})) {
        rows.push_back(
            {.hearof = group.get(ColumnRef("hearof")).text(), .cnt = group.get(ColumnRef("cnt")).as<std::int64_t>()});
    }
    return rows;
}

Report closedOrders(const Database& db, const CodeSet& jobTypes)
{
    // Must precede the summaries, which would otherwise be taken before the recount.
    matching::gemphav(db);
    return {"opening", joborders::orderSummaries(db, matching::ordersOf(matching::Orders::Closed, jobTypes))};
}

} // namespace talvs::reports
