/*
 * Prints the check registers, the possible overtime report, the check date picker and the daily
 * billing over a small known history. The four checks of the fixture are dated so that the check
 * date and the week ending date select different ones. The daily registers go by the first and the
 * weekly registers by the second. A larger generated history is then totalled both by the
 * registers and by a separate SQL query, and the two lines must agree. Every test starts with the
 * four checks, so they also count in the generated totals.
 */
#include "platform/store/data_files.h"
#include "reports/pay_registers.h"
#include "reports_office.h"
#include "support/test_database.h"

#include <sqlite3.h>

// The daily pay reports over a small history: four checks, one of an employee who is gone, and posted time.
namespace talvs::reports {
namespace {

class PayRegisters : public ReportsOffice {
protected:
    void SetUp() override
    {
        // The flag that prints as the X at the end of Ann's lines in the detail register.
        change(premploy, ann, [](Premploy& employee) { employee.emp_pay = true; });
        check("1001", ann, {2026, 3, 6}, {2026, 3, 1}, [](Check& c) {
            c.snp_gross = 500, c.snp_fica = 31, c.snp_locwh = 7.25_d, c.snp_fedwh = 40, c.snp_statwh = 15.35_d,
            c.snp_net = 406.40_d, c.snp_cust = "20000";
            c.snp_reghrs = 40;
        });
        // Written in the period for a week that ended before it.
        check("1002", bob, {2026, 3, 5}, {2026, 2, 22}, [](Check& c) {
            c.snp_gross = 300, c.snp_fica = 18.60_d, c.snp_locwh = 4.35_d, c.snp_fedwh = 20, c.snp_statwh = 9.21_d,
            c.snp_dedb = 10, c.snp_net = 237.84_d, c.snp_cust = "20100";
            c.snp_reghrs = 30;
        });
        // The employee number and the client number of this check match no record. The registers
        // must still print it, while the overtime report leaves it out.
        check("1003", gone, {2026, 3, 6}, {2026, 3, 1}, [](Check& c) {
            c.snp_gross = 100, c.snp_nontax = 25, c.snp_net = 100, c.snp_cust = "99999";
            c.snp_reghrs = 10;
        });
        // Dated after the period, for a week that ended in it.
        check("1004", ann, {2026, 3, 9}, {2026, 3, 1}, [](Check& c) {
            c.snp_gross = 200, c.snp_fica = 12.40_d, c.snp_locwh = 2.90_d, c.snp_fedwh = 4.70_d, c.snp_net = 180,
            c.snp_cust = "20100";
            c.snp_reghrs = 12.5_d;
        });
    }

    // Stores one check with its number, employee and dates filled in; the adjustment then sets the
    // amounts and may replace any of these.
    void check(const char* number, const Premploy& employee, Date date, Date weekEnding, const Adjust<Check>& adjust)
    {
        Check row;
        row.snp_number = employee.emp_number, row.snp_ename = employee.emp_name;
        row.snp_ckdate = date, row.snp_wkend = weekEnding;
        // Check numbers are stored right-aligned in ten characters: "1001" gets six blanks in
        // front. The number may have at most ten characters, because the subtraction is unsigned
        // and would wrap.
        row.snp_check = std::string(10 - std::strlen(number), ' ') + number;
        adjust(row);
        add(prsnpsht, row);
    }

    // Runs a report from its date window to the screen and returns a copy of the printout, so a
    // test can hold the detail and compare it with a summary printed later.
    PrintCapture::Printout printMarch(ScreenKey<> key, std::string_view layout)
    {
        open(key);
        EXPECT_EQ(ui.title(), "Choose A Date Range");
        period(march);
        EXPECT_EQ(ui.title(), "Print Options");
        onScreen();
        return printed.of(layout);
    }

    const DateRange march{{2026, 3, 1}, {2026, 3, 7}};
    // Never added to the employee table; the name and number reach the registers through the check
    // alone.
    const Premploy gone{.emp_number = "100000009", .emp_name = "GONE, GARY"};
};

TEST_F(PayRegisters, TheDailyRegistersTakeTheChecksDatedInThePeriod)
{
    const auto detail = printMarch(screens::ckregister, "ckregister");
    // In check number order; the employee who is gone prints without a direct-deposit flag.
    EXPECT_EQ(
        detail.line("1001"),
        "1001 03/06/2026 03/01/2026 100-00-0001 ADAMS, ANN 500.00 0.00 31.00 7.25 40.00 15.35 0.00 0.00 406.40 X");
    EXPECT_EQ(detail.line("1002"),
              "1002 03/05/2026 02/22/2026 100-00-0002 BAKER, BOB 300.00 0.00 18.60 4.35 20.00 9.21 0.00 10.00 237.84");
    EXPECT_EQ(detail.line("1003"),
              "1003 03/06/2026 03/01/2026 100-00-0009 GONE, GARY 100.00 25.00 0.00 0.00 0.00 0.00 0.00 0.00 100.00");
    EXPECT_EQ(detail.line("1004"), "");
    EXPECT_LT(detail.text.find("1001"), detail.text.find("1002"));
    // Checks 1001, 1002 and 1003 make 500 + 300 + 100 = 900.00 gross and 406.40 + 237.84 + 100.00
    // = 744.24 net.
    EXPECT_EQ(detail.line("Checks:"), "Checks: 3 900.00 25.00 49.60 11.60 60.00 24.56 0.00 10.00 744.24");

    const auto summary = printMarch(screens::summaryckreg, "summaryckreg");
    EXPECT_EQ(summary.line("1001"), "");
    EXPECT_EQ(summary.line("Dated 03/05/2026"),
              "Dated 03/05/2026: 1 300.00 0.00 18.60 4.35 20.00 9.21 0.00 10.00 237.84");
    EXPECT_EQ(summary.line("Dated 03/06/2026"),
              "Dated 03/06/2026: 2 600.00 25.00 31.00 7.25 40.00 15.35 0.00 0.00 506.40");
    // Both layouts must end in the same totals, since they differ only in how they group the same
    // checks.
    EXPECT_EQ(summary.line("Checks:"), detail.line("Checks:"));
}

TEST_F(PayRegisters, TheWeeklyRegistersTakeTheChecksOfTheWeeksThatEndedInThePeriod)
{
    const auto detail = printMarch(screens::ckregisterwk, "ckregisterwk");
    EXPECT_EQ(detail.line("1002"), "");
    EXPECT_THAT(detail.line("1004"), HasSubstr("1004 03/09/2026 03/01/2026"));
    // Check 1004 takes the place of 1002: 500 + 100 + 200 = 800.00 gross.
    EXPECT_EQ(detail.line("Checks:"), "Checks: 3 800.00 25.00 43.40 10.15 44.70 15.35 0.00 0.00 686.40");

    const auto summary = printMarch(screens::summaryckregwk, "summaryckregwk");
    EXPECT_EQ(summary.line("1004"), "");
    EXPECT_EQ(summary.line("Week ending 03/01/2026:"),
              "Week ending 03/01/2026: 3 800.00 25.00 43.40 10.15 44.70 15.35 0.00 0.00 686.40");
}

/// The "Checks:" line of a register, worked out by the engine from the stored history: the count and the sums of the
/// register's columns over the checks whose `dateColumn` lies in the period.
std::string totalsInSql(const Database& db, const char* dateColumn, DateRange period)
{
    sqlite3* handle = nullptr;
    // A second, read-only connection to the same file, so the sums do not pass through the
    // program's own query code.
    sqlite3_open_v2((db.directory() / store::sqliteFile).c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    // The deductions column is not stored but is what remains of the gross after net and
    // withholdings. For check 1002 that is 300.00 - 237.84 - 18.60 - 4.35 - 20.00 - 9.21 = 10.00.
    // The date column is joined into the text because a column name cannot be a bound parameter.
    // total() gives 0.0 for no rows, where sum() would give null.
    const std::string sql =
        "SELECT count(*), total(snp_gross), total(snp_nontax), total(snp_fica), total(snp_locwh), "
        "total(snp_fedwh + snp_dedf), total(snp_statwh + snp_deds), total(locwh), "
        "total(snp_gross - snp_net - snp_fica - snp_locwh - snp_fedwh - snp_dedf - snp_statwh - snp_deds - locwh), "
        "total(snp_net) FROM prsnpsht WHERE " +
        std::string(dateColumn) + " BETWEEN ?1 AND ?2";
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr);
    // Dates are stored as serial numbers, so the period is bound as two integers, and BETWEEN
    // includes both ends.
    sqlite3_bind_int64(statement, 1, period.first.serial());
    sqlite3_bind_int64(statement, 2, period.last.serial());
    std::string line;
    // An aggregate without grouping gives exactly one row. If the query cannot run, the line stays
    // empty and the caller's check of its beginning fails.
    if (sqlite3_step(statement) == SQLITE_ROW) {
        line = "Checks: " + std::to_string(sqlite3_column_int64(statement, 0));
        for (int column = 1; column < 10; ++column) // money is kept in cents
            line +=
                " " +
                Decimal::fromScaled(static_cast<std::int64_t>(sqlite3_column_double(statement, column)), 2).grouped();
    }
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return line;
}

TEST_F(PayRegisters, EachRegistersTotalsAreThoseOfTheHistory)
{
    if (!testPostgres().empty())
        GTEST_SKIP() << "The sums are written in SQLite's own SQL.";
    // Two months of checks of three people, one of them gone: voids, extra withholding, local tax and deductions.
    for (int n = 0; n < 90; ++n) {
        const Premploy& who = n % 3 == 0 ? ann : n % 3 == 1 ? bob : gone;
        // The weeks end from 4 January to 1 March, and a check is dated up to five days after its
        // week. In February both dates select the same 40 generated checks, those with n % 9 from
        // 4 to 7. Check 1002 sets the registers apart: its week ended on 22 February, but it is
        // dated 5 March.
        const Date weekEnding = Date{2026, 1, 4} + 7 * (n % 9);
        check(std::to_string(2000 + n).c_str(), who, weekEnding + n % 6, weekEnding, [n](Check& c) {
            const Decimal sign = n % 17 == 0 ? -1 : 1;
            // The remainder is taken before the addition, so the gross runs from 300.00 to below
            // 1,200.00; n = 1 gives 312.37.
            c.snp_gross = sign * Decimal(30'000 + n * 1'237 % 90'000) / 100;
            c.snp_nontax = sign * Decimal(n % 4 * 1'250) / 100;
            // Each tax is rounded to cents before it is stored, so the register and the query add
            // up the same whole cents.
            c.snp_fica = (c.snp_gross * 0.062_d).cents();
            c.snp_locwh = (c.snp_gross * 0.0145_d).cents();
            c.snp_fedwh = (c.snp_gross * 0.1_d).cents();
            c.snp_dedf = n % 5 == 0 ? 10 : 0;
            c.snp_statwh = (c.snp_gross * 0.04_d).cents();
            c.snp_deds = n % 7 == 0 ? 2.50_d : 0;
            c.locwh = n % 2 == 0 ? 1.15_d : 0;
            c.snp_dedb = n % 3 == 0 ? 15 : 0;
            // The net includes the non-taxable pay, so the deductions column becomes snp_dedb less
            // snp_nontax. For n = 3 that is 15.00 - 37.50 = -22.50, which covers a negative amount
            // too.
            c.snp_net = c.snp_gross + c.snp_nontax - c.snp_fica - c.snp_locwh - c.snp_fedwh - c.snp_dedf -
                        c.snp_statwh - c.snp_deds - c.locwh - c.snp_dedb;
        });
    }
    const DateRange february{{2026, 2, 1}, {2026, 2, 28}};
    const struct {
        ScreenKey<> key;
        const char* layout;
        const char* dateColumn;
    } registers[] = {{screens::ckregister, "ckregister", "snp_ckdate"},
                     {screens::summaryckreg, "summaryckreg", "snp_ckdate"},
                     {screens::ckregisterwk, "ckregisterwk", "snp_wkend"},
                     {screens::summaryckregwk, "summaryckregwk", "snp_wkend"}};
    for (const auto& each : registers) {
        SCOPED_TRACE(each.layout);
        open(each.key);
        period(february);
        onScreen();
        const std::string expected = totalsInSql(db, each.dateColumn, february);
        // Stops here if the query gave no line, before it is compared with anything.
        ASSERT_THAT(expected, testing::StartsWith("Checks: "));
        // Two empty totals would agree as well, so the period must be shown to hold checks.
        EXPECT_NE(expected, "Checks: 0 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00");
        EXPECT_EQ(printed.of(each.layout).line("Checks:"), expected);
    }
}

TEST_F(PayRegisters, PossibleOvertimeLeavesOutChecksWithoutAClient)
{
    const std::vector<PossibleOvertime> every = possibleOvertime(db);
    // Every check of the history with a client on file, whatever its date, by name.
    EXPECT_THAT(printedColumn(Report{"poss_ot", every}, &PossibleOvertime::snp_ename),
                ElementsAre(ann.emp_name, ann.emp_name, bob.emp_name));

    open(screens::poss_ot);
    period(march);
    onScreen();
    const auto& report = printed.of("poss_ot");
    // 40 hours of check 1001 and 12.5 of check 1004. The latter is dated 9 March, so the period is
    // matched to the week ending date, which also leaves out Bob's check 1002.
    EXPECT_EQ(report.line("Regular hours of ADAMS"), "Regular hours of ADAMS, ANN 52.50");
    EXPECT_EQ(report.line("BAKER"), "");
    EXPECT_EQ(report.line("GONE"), "");
    EXPECT_EQ(report.line("Checks:"), "Checks: 2 52.50");
}

TEST_F(PayRegisters, TheCheckDatePickerAnswersWithTheDateOfTheCheckChosen)
{
    Date chosen;
    // The callback writes to the local variable, which must outlive the window that calls it.
    open(screens::payckdate, "kept", [&](const Date& date) { chosen = date; });
    EXPECT_EQ(ui.title(), "Date");
    ui.pick("03/09/2026");
    EXPECT_EQ(chosen, (Date{2026, 3, 9}));
}

TEST_F(PayRegisters, DailyBillingListsThePostedLinesMadeInThePeriod)
{
    // Adds a posted line with fixed rates; only the employee, client, date, units and the pay-only
    // flag vary.
    const auto line = [&](const Premploy& employee, const Arcustmr& client, Date made, Decimal units,
                          bool payOnly = false) {
        Postempt row;
        row.employee = employee.emp_number, row.emplname = employee.emp_name, row.number = client.number;
        row.c_name = client.name, row.transcode = "R", row.skillcode = "WELD", row.units = units;
        row.payrate = 12.50_d, row.billrate = 18.75_d, row.pay_bill = payOnly, row.batchdate = made;
        add(postempt, row);
    };
    line(bob, bolt, {2026, 3, 2}, 8);
    line(ann, acme, {2026, 3, 3}, 7.25_d);
    line(ann, acme, {2026, 3, 4}, 2, true);
    line(bob, acme, {2026, 3, 9}, 40);

    const auto& report = printMarch(screens::dailybilling, "dailybilling");
    // 7.25 x 12.50 = 90.625, paid 90.63; billed 7.25 x 18.75 = 135.9375, 135.94. The pay-only line bills nothing.
    EXPECT_EQ(report.line("ACME TOOL ADAMS"),
              "ACME TOOL ADAMS, ANN 100-00-0001 R WELD 7.25 12.50 18.75 90.63 135.94 03/03/2026");
    // Amounts are rounded on each line and then added: 100.00 + 90.63 + 25.00 = 215.63 paid and
    // 150.00 + 135.94 = 285.94 billed. The 40 units of 9 March are outside the period.
    EXPECT_EQ(report.line("Employees:"), "Employees: 2 Lines: 3 17.25 215.63 285.94");
    // Bob's line for BOLT WORKS was stored first and has the earliest date, so this order comes
    // from sorting by client.
    EXPECT_LT(report.text.find("ACME TOOL"), report.text.find("BOLT WORKS"));
}

} // namespace
} // namespace talvs::reports
