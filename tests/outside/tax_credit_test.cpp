/*
 * Checks the fixed-width tax credit file by cutting it back into fields and comparing them with
 * the pay history behind it. The fixture stores two employees, and assignments for one of them. A
 * test adds checks or year totals, turns them into lines with taxCreditLines or
 * yearToDateTaxCreditLines, and passes those to taxCreditFile, whose text readAsService splits.
 * The name test calls lineValues directly and needs no database.
 */
#include "data/checks.h"
#include "outside/tax_credit.h"
#include "platform/core/text.h"
#include "support/agency.h"

namespace talvs::outside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A record as the service reads it, by its own positions, counted from 1.
struct ReadRecord {
    // The order must match the parts listed in readAsService, since records are filled by
    // position; a field moved in one place only would mix up values and still compile.
    std::string branch, last, first, ssn, hired, lastCheck, born, street, city, state, zip, phone, hours, wages, tips,
        eic;
};

std::vector<ReadRecord> readAsService(const std::string& file)
{
    // Not a fatal ASSERT, which needs a function that returns void. The loop leaves an incomplete
    // last record out.
    EXPECT_EQ(file.size() % 164, 0U) << "whole records only, with no line ends";
    std::vector<ReadRecord> records;
    for (std::size_t at = 0; at + 164 <= file.size(); at += 164) {
        // Both ends are inclusive and counted from 1: part(6, 20) starts at offset 5 of the record
        // and takes 15 characters.
        const auto part = [&](int from, int to) { return file.substr(at + from - 1, to - from + 1); };
        records.push_back({part(1, 5), part(6, 20), part(21, 35), part(36, 44), part(45, 54), part(55, 64),
                           part(65, 74), part(75, 99), part(100, 114), part(115, 116), part(117, 121), part(122, 133),
                           part(134, 137), part(138, 146), part(147, 155), part(156, 164)});
    }
    return records;
}

class TaxCreditTest : public AgencyTest {
protected:
    TaxCreditTest()
    {
        smith = addEmployee("123456789", "SMITH, JOHN A.", [](Premploy& e) {
            e.emp_addr = "12 ELM STREET";
            e.emp_city = "SPRINGFIELD";
            e.emp_state = "IL";
            e.emp_zip = "62704-1234";
            e.emp_phone = "(217)555-0142";
            e.emp_birth = Date(1990, 7, 4);
        });
        cher = addEmployee("987654321", "CHER", [](Premploy& e) { e.emp_phone = ""; });
        const Arcustmr client = addClient("10001", "ACME");
        const Joborder order = addJobOrder(client);
        // The earliest start comes second and a blank one last, so the expected hire date of
        // 10/06/2025 is the smallest date that is not blank, whatever the order of the rows.
        addAssignment(smith, order, [](Prassign& a) { a.startdate = Date(2025, 11, 3); });
        addAssignment(smith, order, [](Prassign& a) { a.startdate = Date(2025, 10, 6); });
        addAssignment(smith, order, [](Prassign& a) { a.startdate = Date(); });
    }

    // The gross equals the regular pay and stays so when a test adds overtime or double time, so
    // wages taken from the gross would miss the expected sums.
    void pay(const std::string& number, Date on, Decimal reghrs, Decimal regpay, const Adjust<Check>& adjust = {})
    {
        add(prsnpsht,
            {.snp_number = number, .snp_ckdate = on, .snp_regpay = regpay, .snp_reghrs = reghrs, .snp_gross = regpay},
            adjust);
    }

    Premploy smith, cher;
};

TEST_F(TaxCreditTest, TheFileHoldsOneRecordAnEmployeeAndCheckDateAtItsPositions)
{
    // Two weeks in the range, a check after it and one before it.
    pay(smith.emp_number, Date(2026, 3, 6), 30, 450, [](Check& c) {
        c.snp_othrs = 7.5_d;
        c.snp_otpay = 168.75_d;
        c.snp_dthrs = 0;
        c.snp_dede = 12.5_d;
    });
    pay(smith.emp_number, Date(2026, 3, 6), 2, 30); // a second check on the same day adds to the first
    pay(smith.emp_number, Date(2026, 3, 13), 20, 300, [](Check& c) {
        c.snp_dthrs = 1;
        c.snp_dtpay = 30;
    });
    pay(smith.emp_number, Date(2026, 3, 20), 40, 600);
    pay(cher.emp_number, Date(2026, 3, 13), 37.5_d, 1234.5_d);
    pay(cher.emp_number, Date(2026, 2, 27), 40, 400);
    pay("555555555", Date(2026, 3, 13), 40, 400); // nobody on file

    const auto lines = taxCreditLines(db, {Date(2026, 3, 1), Date(2026, 3, 14)});
    const std::string file = taxCreditFile(lines, "N2");
    ASSERT_EQ(file.size(), 3U * 164);
    const auto records = readAsService(file);

    // In name order: CHER, then SMITH's two check dates.
    const ReadRecord& c = records[0];
    EXPECT_THAT((std::vector{c.branch, c.last, c.first, c.ssn, c.hired, c.lastCheck, c.phone}),
                ElementsAre("N2   ", std::string(15, ' '), padded("CHER", 15), "987654321", "  /  /    ", "03/13/2026",
                            std::string(12, ' ')));
    EXPECT_THAT((std::vector{c.hours, c.wages, c.tips, c.eic}),
                ElementsAre("  38", "  1234.50", "     0.00", "     0.00"));

    const ReadRecord& first = records[1];
    // The last check date is 03/20/2026 although the range ends on the 14th: it comes from the
    // whole history, not from the checks being filed.
    EXPECT_THAT((std::vector{first.branch, first.last, first.first, first.ssn, first.hired, first.lastCheck, first.born,
                             first.street, first.city, first.state, first.zip, first.phone}),
                ElementsAre("N2   ", padded("SMITH", 15), padded("JOHN", 15), "123456789", "10/06/2025", "03/20/2026",
                            "07/04/1990", padded("12 ELM STREET", 25), padded("SPRINGFIELD", 15), "IL", "62704",
                            "2175550142  "));
    // Two checks of one day make one record: 30 + 7.5 + 2 = 39.5 hours, filed as 40, and 450 +
    // 168.75 + 30 = 648.75 in wages.
    EXPECT_THAT((std::vector{first.hours, first.wages, first.eic}), ElementsAre("  40", "   648.75", "    12.50"));
    const ReadRecord& second = records[2];
    EXPECT_THAT((std::vector{second.hours, second.wages, second.eic}), ElementsAre("  21", "   330.00", "     0.00"));

    // The hours and wages of the file add up to the regular, overtime and double-time figures of the history.
    Decimal hours, wages;
    db.from(prsnpsht)
        .where(col(&Check::snp_ckdate).within({Date(2026, 3, 1), Date(2026, 3, 14)}) &&
               col(&Check::snp_number) != Term(std::string("555555555")))
        .each([&](const Check& check) {
            hours += check.snp_reghrs + check.snp_othrs + check.snp_dthrs;
            wages += check.snp_regpay + check.snp_otpay + check.snp_dtpay;
        });
    // Wages alone are summed from the file, because hours are rounded record by record: 38 + 40 +
    // 21 gives 99, against 98 in the history.
    Decimal filedWages;
    for (const ReadRecord& record : records)
        filedWages += Decimal::parse(record.wages).value();
    EXPECT_EQ(filedWages, wages);
    EXPECT_EQ(hours, 98) << "37.5 + 39.5 + 21 before rounding";
}

TEST_F(TaxCreditTest, YearToDateGivesOneRecordAnEmployee)
{
    add(sy, {.snp_number = smith.emp_number,
             .snp_regpay = 900,
             .snp_reghrs = 60,
             .snp_otpay = 45,
             .snp_othrs = 2,
             .snp_dede = 3});
    add(sy, {.snp_number = cher.emp_number, .snp_regpay = 10, .snp_reghrs = 1});
    // This check supplies the last check date and nothing else: the expected 62 and 945.00 are 60
    // + 2 and 900 + 45 from the year row.
    pay(smith.emp_number, Date(2026, 1, 9), 1, 1);
    const auto records = readAsService(taxCreditFile(yearToDateTaxCreditLines(db), ""));
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[1].ssn, smith.emp_number);
    EXPECT_THAT(
        (std::vector{records[1].branch, records[1].hours, records[1].wages, records[1].eic, records[1].lastCheck}),
        ElementsAre("     ", "  62", "   945.00", "     3.00", "01/09/2026"));
}

TEST_F(TaxCreditTest, AValueTooWideStopsTheFileAndNamesTheEmployeeAndTheField)
{
    pay(smith.emp_number, Date(2026, 3, 6), 9999.5_d, 100);
    pay(cher.emp_number, Date(2026, 3, 6), 1, 1'000'000);
    const auto lines = taxCreditLines(db, {Date(2026, 3, 6), Date(2026, 3, 6)});
    // Each line is filed alone, so that one refusal cannot hide the other. 9999.5 hours would
    // round to 10000, five digits in a field of four; 1000000.00 needs ten characters where wages
    // have nine.
    EXPECT_THAT([&] { taxCreditFile({lines[1]}, ""); },
                ThrowsMessage<Refusal>(AllOf(HasSubstr("SMITH, JOHN A."), HasSubstr("hours"))));
    EXPECT_THAT([&] { taxCreditFile({lines[0]}, ""); },
                ThrowsMessage<Refusal>(AllOf(HasSubstr("CHER"), HasSubstr("wages"))));
    pay(smith.emp_number, Date(2026, 3, 7), 9999.49_d, 999'999.99_d);
    // Offset 133 is position 134, so these 13 characters are hours and wages side by side, both at
    // the widest that fits.
    EXPECT_EQ(taxCreditFile(taxCreditLines(db, {Date(2026, 3, 7), Date(2026, 3, 7)}), "").substr(133, 13),
              "9999999999.99");
}

TEST(TaxCreditNames, TakeTheLastNameBeforeTheCommaAndTheFirstWordAfterIt)
{
    using Parts = std::pair<std::string, std::string>;
    const auto values = [](const std::string& name) {
        TaxCredit line;
        line.emp_name = name;
        const TaxCreditValues parts = lineValues(line, "");
        return std::pair{parts.lastName, parts.firstName};
    };
    EXPECT_EQ(values("SMITH, JOHN A."), Parts("SMITH", "JOHN"));
    EXPECT_EQ(values("MADONNA"), Parts("", "MADONNA"));
    EXPECT_EQ(values("O BRIEN,   MARY"), Parts("O BRIEN", "MARY"));
    EXPECT_EQ(values("X, ABCDEFGHIJKLMNOPQRSTUVWXYZ").second, "ABCDEFGHIJKLMNOPQRSTUVWX");
}

} // namespace
} // namespace talvs::outside
