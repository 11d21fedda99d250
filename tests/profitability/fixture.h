#pragma once

#include "data/code_tables.h"
#include "data/invoices.h"
#include "data/receivables.h"
#include "profitability/forms/screens.h"
#include "shell/screens/profitability.h"
#include "support/office.h"

namespace talvs::profitability {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A client with a small invoice history whose figures are worked by hand in the tests:
///
///     invoice 101 of 1/15/2026: R 40 x 15.00/22.50, OT 10 x 22.50/33.75, R 2 x 15.00/22.50 shown but not charged
///     invoice 102 of 2/10/2026: DT 5 x 30.00/45.00, NTX 1 x 50.00/50.00, a credit R -8 x 15.00/22.50, and R 4 x
///                               10.00/20.00 of a skill that is not on file
///     invoice 103 of 12/31/2025: R 10 x 15.00/22.50
///     invoice 104, with no invoice row: R 100 x 15.00/22.50
///     invoice 105 of 12/31/2026: a placement fee P 1 x 0.00/1,000.00
///
/// with the summary rows of invoice 101, a line of code A and a line of another client beside them. WELD costs
/// 0.05 per pay dollar. Company factors: overhead 0.15, payroll taxes 0.10, additional dollars 500.00.
class ProfitTest : public OfficeTest {
protected:
    ProfitTest() : OfficeTest(registerScreens)
    {
        add(wkcodes, {.wccode = "3365", .wctext = "WELDING", .wcrate = 0.05_d});
        add(prskill, {.skill_code = "WELD", .skill_text = "WELDER", .wccode = "3365"});
        changeCompany(
            [](Prclient& company) { company.clover = 0.15_d, company.cltaxes = 0.10_d, company.cldoll = 500; });
        invoiceRow(101, {2026, 1, 15});
        invoiceRow(102, {2026, 2, 10});
        invoiceRow(103, {2025, 12, 31});
        invoiceRow(105, {2026, 12, 31});
    }

    void addHistory()
    {
        line(101, job1, "R", 40, 15, 22.5_d, "ADAMS");
        line(101, job1, "OT", 10, 22.5_d, 33.75_d, "ADAMS");
        line(101, job1, "R", 2, 15, 22.5_d, "BAKER", [](Arinvrcd& row) { row.pay_bill = true; });
        line(101, "", "TT", 1, 0, 1282.5_d, "ZZZZ");
        line(101, job1, "A", 1, 0, 75, "ADAMS");
        line(102, job2, "DT", 5, 30, 45, "COHEN");
        line(102, job1, "NTX", 1, 50, 50, "ADAMS");
        line(102, job2, "R", -8, 15, 22.5_d, "COHEN");
        line(102, job2, "R", 4, 10, 20, "DIAZ", [](Arinvrcd& row) { row.skillcode = "ZZZ"; });
        line(103, job1, "R", 10, 15, 22.5_d, "ADAMS");
        line(104, job1, "R", 100, 15, 22.5_d, "ADAMS");
        line(105, job2, "P", 1, 0, 1000, "EVANS");
        line(101, "10002-0001", "R", 7, 10, 15, "FROST", [](Arinvrcd& row) { row.number = "10002"; });
    }

    void invoiceRow(std::int64_t invoice, Date day)
    {
        add(artrans, {.number = acme.number,
                      .c_name = acme.name,
                      .invoicenbr = invoice,
                      .transcode = "500",
                      .transdate = day,
                      .batchdate = day});
    }

    Arinvrcd line(std::int64_t invoice, const std::string& job, const char* code, Decimal units, Decimal payrate,
                  Decimal billrate, const std::string& employee, const Adjust<Arinvrcd>& adjust = {},
                  const Table<Arinvrcd>& table = arinvbak)
    {
        return add(table,
                   {.invcenbr = invoice,
                    .batchdate = today,
                    .number = acme.number,
                    .joborder = job,
                    .transcode = code,
                    .skillcode = "WELD",
                    .payrate = payrate,
                    .billrate = billrate,
                    .units = units,
                    .emplname = employee,
                    .emp_number = "1000" + employee.substr(0, 1),
                    .c_name = acme.name},
                   adjust);
    }

    const Arcustmr acme = addClient("10001", "ACME TOOL", [](Arcustmr& client) { client.location = "NORTH"; });
    const Arcustmr bolt = addClient("10002", "BOLT WORKS");
    const std::string job1 = "10001-0001";
    const std::string job2 = "10001-0002";
};

} // namespace talvs::profitability
