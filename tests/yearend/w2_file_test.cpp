/*
 * Checks the federal W2 file and the totals behind it by paying made-up employees, building the
 * totals, generating the file and reading its lines back by position. pay() fills the check
 * history, createW2Data turns it into w2tot rows and generate() makes the lines from those, so a
 * test calls them in that order. readBack() takes the lines apart and sums them, which lets the
 * totals stated in the file be held against its employee lines and against the checks. Some tests
 * make the generation fail and look for an unchanged database. The last ones call the totalling,
 * matching and reading functions directly, with no database.
 */
#include "checkrun/period_totals.h"
#include "data/tax_tables.h"
#include "platform/core/fixed_width.h"
#include "platform/core/text.h"
#include "support/all_or_nothing.h"
#include "support/positions.h"
#include "year_end_fixture.h"
#include "yearend/federal_w2.h"
#include "yearend/tables.h"
#include "yearend/w2_reports.h"
#include "yearend/w2_totals.h"
#include "yearend/w2file/records.h"

namespace talvs::yearend {
namespace {

// The federal file read back by position, as the format's document places its fields.

std::int64_t digitsAt(const std::string& line, int from, int width)
{
    // Positions count from 1: from 3 with a width of 7 reads positions 3 to 9.
    const std::optional<std::int64_t> number = numberAt(line, from, width);
    EXPECT_TRUE(number) << "positions " << from << " to " << from + width - 1 << " of " << line;
    // A field that is no number has already failed the check above; -1 lets the test go on and
    // report the other fields too.
    return number.value_or(-1);
}

/// The amounts of a block or of the file, in cents.
struct Cents {
    // The zero defaults are relied on twice: block = {} starts a new block from nothing, and a
    // line without some amount, such as the 1F, leaves it at zero.
    std::int64_t fgrs = 0, gross = 0, fica = 0, fed = 0, eic = 0, bene = 0, dedz = 0, medwage = 0, medtax = 0;
    std::int64_t employees = 0;
    // Compares the nine amounts and the employee count together, so one EXPECT_EQ covers a whole
    // totals line.
    bool operator==(const Cents&) const = default;
};

// One employee's amounts stand on two lines: Medicare wages and tax on the 3W, the other seven on
// the 2W. Both lines must belong to the same employee.
void addEmployee(Cents& sums, const std::string& line2W, const std::string& line3W)
{
    sums.fgrs += digitsAt(line2W, 3, 7);
    sums.gross += digitsAt(line2W, 19, 9);
    sums.fica += digitsAt(line2W, 29, 6);
    sums.fed += digitsAt(line2W, 35, 9);
    sums.eic += digitsAt(line2W, 84, 7);
    sums.bene += digitsAt(line2W, 98, 9);
    sums.dedz += digitsAt(line2W, 112, 9);
    sums.medwage += digitsAt(line3W, 3, 9);
    sums.medtax += digitsAt(line3W, 12, 7);
    ++sums.employees;
}

// The employee count is handed in, not read from the 1I or 2I. The caller passes the number of 2W
// lines it has met, so comparing a block with its lines tests the amounts.
Cents blockOf(const std::string& line1I, const std::string& line2I, std::int64_t employees)
{
    return {.fgrs = digitsAt(line1I, 3, 10),
            .gross = digitsAt(line1I, 25, 10),
            .fica = digitsAt(line1I, 36, 10),
            .fed = digitsAt(line1I, 47, 10),
            .eic = digitsAt(line1I, 84, 11),
            .bene = digitsAt(line1I, 105, 10),
            .dedz = digitsAt(line1I, 116, 10),
            .medwage = digitsAt(line2I, 36, 11),
            .medtax = digitsAt(line2I, 48, 10),
            .employees = employees};
}

/// What the file says of itself, and what its lines add up to.
struct ReadBack {
    // One entry a line, in file order, so it shows the sequence of the records as well as their
    // number.
    std::vector<std::string> codes;
    // Taken from the 2W and the 1I lines. They are kept apart because both kinds draw on one
    // running count.
    std::vector<std::int64_t> employeeControls, blockControls;
    // Parallel lists: blocks[i] is the sum of the employee lines, blockLines[i] is what the 1I and
    // 2I state for the same block.
    std::vector<Cents> blocks, blockLines;
    // employees runs over the whole file and is not reset at the end of a block, unlike the
    // running block in readBack().
    Cents file1T2T, file1F, employees;
};

// Walks the lines once. Amounts pile up in block until a 1I closes it, and the second line of a
// pair (3W, 2I, 2T) is read along with its first through lines.at(i + 1). If the file ended on a
// first line, at() would throw and fail the test instead of reading past the end.
ReadBack readBack(const std::vector<std::string>& lines)
{
    ReadBack file;
    Cents block;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        EXPECT_EQ(line.size(), 128u) << "line " << i + 1;
        const std::string code = line.substr(0, 2);
        // The second line of a pair comes through here as well, but matches no branch below, so it
        // adds its code and no amount is counted twice.
        file.codes.push_back(code);
        if (code == "2W") {
            file.employeeControls.push_back(digitsAt(line, 63, 7));
            addEmployee(block, line, lines.at(i + 1));
            addEmployee(file.employees, line, lines.at(i + 1));
            // Positions 10, 18 and 28 lie between amounts. A digit there would mean that a field
            // had shifted or run over its width.
            EXPECT_EQ(at(line, 10, 1) + at(line, 18, 1) + at(line, 28, 1), "   ");
            // Seven fields for which these employees have no amount. One sum covers them, since an
            // amount in one of them would lift it above zero.
            EXPECT_EQ(digitsAt(line, 11, 7) + digitsAt(line, 44, 9) + digitsAt(line, 54, 9) + digitsAt(line, 70, 7) +
                          digitsAt(line, 77, 7) + digitsAt(line, 91, 7) + digitsAt(line, 122, 7),
                      0);
        } else if (code == "1I") {
            file.blockControls.push_back(digitsAt(line, 57, 7));
            // The count and the sums must be taken before the reset below; block holds what has
            // been added since the last 1I.
            file.blockLines.push_back(blockOf(line, lines.at(i + 1), block.employees));
            file.blocks.push_back(block);
            block = {};
        } else if (code == "1T") {
            const std::string& more = lines.at(i + 1);
            EXPECT_EQ(at(more, 1, 2), "2T");
            // The totals need both lines: five amounts and the count come from the 1T, the
            // remaining four from the 2T.
            file.file1T2T = {.fgrs = digitsAt(line, 10, 13),
                             .gross = digitsAt(line, 36, 13),
                             .fica = digitsAt(line, 50, 12),
                             .fed = digitsAt(line, 63, 12),
                             .eic = digitsAt(line, 99, 12),
                             .bene = digitsAt(more, 3, 12),
                             .dedz = digitsAt(more, 16, 13),
                             .medwage = digitsAt(more, 71, 13),
                             .medtax = digitsAt(more, 85, 12),
                             .employees = digitsAt(line, 3, 7)};
        } else if (code == "1F") {
            // The 1F gives five amounts, each 16 wide, and the count. The other four stay zero,
            // and the expected value in the test leaves them at zero too.
            file.file1F = {.fgrs = digitsAt(line, 10, 16),
                           .gross = digitsAt(line, 44, 16),
                           .fica = digitsAt(line, 61, 16),
                           .fed = digitsAt(line, 78, 16),
                           .eic = digitsAt(line, 95, 16),
                           .employees = digitsAt(line, 3, 7)};
        }
    }
    return file;
}

std::int64_t centsOf(Decimal amount)
{
    // Whole cents, as the file writes its amounts: 24.80 becomes 2480.
    return amount.scaled(2);
}

/// The agency's 2026 checks: employees with a week or two of pay each, some with a 401(k), an advance credit, a
/// benefit or a void; and a check of 2025 that no W2 of 2026 counts.
class W2File : public YearEndTest {
protected:
    // The index drives the variations. An odd i has a city with a comma, and an i not divisible by
    // 3 has a ZIP with an extension, so 0 has neither and 1 has both. The number is 100000000 + i,
    // which keeps the order by number the same as the order by i.
    Premploy employee(int i)
    {
        return person(zeroFilled(100000000 + i, 9), [i](Premploy& e) {
            e.emp_name = "WORKER " + zeroFilled(i, 3);
            e.emp_addr = std::to_string(i) + " MAIN STREET";
            e.emp_city = i % 2 ? "SPRINGFIELD, ILLINOIS" : "SPRINGFIELD";
            e.emp_state = "IL";
            e.emp_zip = i % 3 ? "62701-1234" : "62701";
        });
    }

    // Gives each employee a January check, every third one a February check too, and, with more
    // than one employee, a void and an old check for the first. The expected counts in the tests
    // rest on this pattern, so a change here moves them.
    void pay(int employees)
    {
        for (int i = 0; i < employees; ++i) {
            const Premploy e = employee(i);
            const Decimal gross = 500 + i;
            check(e, {2026, 1, 9}, gross - 100, [&](Check& c) {
                c.snp_gross = gross;
                // Both taxes are brought to whole cents on the check. For i = 1, 501 x 0.062 =
                // 31.062 gives 31.06, and 501 x 0.0145 = 7.2645 gives 7.26.
                c.snp_fica = (gross * 0.062_d).cents();
                c.snp_locwh = (gross * 0.0145_d).cents();
                c.snp_fedwh = 40 + i;
                // The different divisors spread the special amounts: employee 0 has all four, 1 to
                // 3 have none, then 4 has a 401(k), 5 an advance credit, 6 additional withholding
                // and 7 a benefit.
                c.snp_dedz = i % 4 == 0 ? Decimal(25) : Decimal();
                c.snp_dede = i % 5 == 0 ? Decimal(12.34_d) : Decimal();
                c.snp_benw = i % 7 == 0 ? Decimal(3) : Decimal();
                c.snp_dedf = i % 6 == 0 ? Decimal(5) : Decimal();
            });
            // Employees 0, 3, 6 and so on get two checks, so their rows have to be added up. The
            // taxes are 6.2 and 1.45 percent of 400.
            if (i % 3 == 0)
                check(e, {2026, 2, 6}, 300, [](Check& c) {
                    c.snp_gross = 400;
                    c.snp_fica = 24.80_d;
                    c.snp_locwh = 5.80_d;
                    c.snp_fedwh = 30;
                });
        }
        if (employees > 1) {
            // A void: the negated copy of the first employee's February check nets it out.
            const Premploy first =
                stored(premploy, db.find(premploy, &Premploy::emp_number, zeroFilled(100000000, 9)).value());
            // Each amount set on the February check is set here with its sign turned, so that
            // employee 0 ends the year with the January amounts alone, 500 gross.
            check(first, {2026, 2, 20}, -300, [](Check& c) {
                c.snp_regpay = -400;
                c.snp_gross = -400;
                c.snp_fica = -24.80_d;
                c.snp_locwh = -5.80_d;
                c.snp_fedwh = -30;
                c.snp_reghrs = -40;
            });
            // Falls outside 2026. If the year were not looked at, the 999 would show up in the
            // first employee's totals.
            check(first, {2025, 12, 26}, 999);
        }
    }

    // Takes the inputs that the database proposes and sets just the beginning control number. The
    // result holds the lines and the next free number; the same lines are also stored in w2report.
    w2file::File generate(std::int64_t beginning)
    {
        w2file::Inputs inputs = federalInputs(db, today);
        inputs.m_cntrl = beginning;
        return generateW2Disk(db, inputs);
    }
};

// 42 is one more than a block holds, so the file needs a full block of 41 and a second block of
// one.
TEST_F(W2File, fortyTwoEmployeesMakeTwoBlocksWhoseTotalsAreThoseOfTheirLines)
{
    pay(42);
    ASSERT_EQ(createW2Data(db, 2026, W2Source::History), 42);
    constexpr std::int64_t b = 2000000;
    const w2file::File made = generate(b);
    const std::vector<std::string> lines = w2reportLines(db);
    EXPECT_EQ(lines, made.lines);
    // Six opening lines and three closing ones make 9, each employee has three and each block two:
    // 9 + 126 + 4 = 139.
    ASSERT_EQ(lines.size(), 9u + 3 * 42 + 2 * 2);

    const ReadBack file = readBack(lines);
    std::vector<std::string> codes{"1A", "2A", "1B", "2B", "1E", "2E"};
    for (int i = 0; i < 42; ++i) {
        codes.insert(codes.end(), {"1W", "2W", "3W"});
        // Index 40 is the 41st employee and fills the first block; index 41 is the last employee
        // and closes the second one.
        if (i == 40 || i == 41)
            codes.insert(codes.end(), {"1I", "2I"});
    }
    codes.insert(codes.end(), {"1T", "2T", "1F"});
    EXPECT_EQ(file.codes, codes);

    std::vector<std::int64_t> employeeControls;
    // Employees and block totals share one count. The first 41 employees take b to b + 40, the
    // block total b + 41, the last employee b + 42 and its block b + 43, which leaves b + 44 as
    // the next.
    for (int i = 0; i <= 40; ++i)
        employeeControls.push_back(b + i);
    employeeControls.push_back(b + 42);
    EXPECT_EQ(file.employeeControls, employeeControls);
    EXPECT_THAT(file.blockControls, ElementsAre(b + 41, b + 43));
    std::vector<std::string> checks;
    // The totals row keeps the control number plus one: the employee written with 2000000 has
    // 2000001 in snp_check.
    for (const std::int64_t control : employeeControls)
        checks.push_back(paddedLeft(std::to_string(control + 1), 7));
    EXPECT_EQ(valuesOf(w2tot, &W2Total::snp_check), checks);
    EXPECT_EQ(made.nextControl, b + 44);

    ASSERT_EQ(file.blocks.size(), 2u);
    // What each 1I and 2I states against the sum of the employee lines before it.
    EXPECT_EQ(file.blockLines, file.blocks);
    EXPECT_EQ(file.blocks[0].employees, 41);
    // The two blocks added together must give the 1T and 2T, which ties the totals of the file to
    // those of its blocks.
    Cents blocks = file.blocks[0];
    blocks.fgrs += file.blocks[1].fgrs, blocks.gross += file.blocks[1].gross, blocks.fica += file.blocks[1].fica;
    blocks.fed += file.blocks[1].fed, blocks.eic += file.blocks[1].eic, blocks.bene += file.blocks[1].bene;
    blocks.dedz += file.blocks[1].dedz, blocks.medwage += file.blocks[1].medwage;
    blocks.medtax += file.blocks[1].medtax, blocks.employees += file.blocks[1].employees;
    EXPECT_EQ(file.file1T2T, blocks);
    EXPECT_EQ(file.file1F, (Cents{.fgrs = blocks.fgrs,
                                  .gross = blocks.gross,
                                  .fica = blocks.fica,
                                  .fed = blocks.fed,
                                  .eic = blocks.eic,
                                  .employees = blocks.employees}));

    // The money of the file is the money of the year's checks.
    Decimal fica, fed, medicare, eic, dedz, wages;
    // Adds up the stored checks themselves, so the file is held against a figure that does not
    // pass through the W2 totals.
    db.from(prsnpsht).each([&](const Check& c) {
        if (c.snp_ckdate.year() != 2026)
            return;
        fica += c.snp_fica;
        fed += c.snp_fedwh + c.snp_dedf;
        medicare += c.snp_locwh;
        eic += c.snp_dede;
        dedz += c.snp_dedz;
        // Taxable wages less the 401(k). For employee 0 the year comes to 500 - 12.34 - 25 =
        // 462.66, the February check and its void cancelling out.
        wages += c.snp_gross - c.snp_nontax - c.snp_dede - c.snp_ded7 - c.snp_ded8 - c.snp_ded9 - c.snp_dedz;
    });
    EXPECT_EQ(file.employees.fica, centsOf(fica));
    EXPECT_EQ(file.employees.fed, centsOf(fed));
    EXPECT_EQ(file.employees.medtax, centsOf(medicare));
    EXPECT_EQ(file.employees.eic, centsOf(eic));
    EXPECT_EQ(file.employees.dedz, centsOf(dedz));
    EXPECT_EQ(file.employees.gross, centsOf(wages));

    // A second generation on the same screen goes on where the first ended.
    EXPECT_EQ(readBack(generate(made.nextControl).lines).employeeControls.front(), b + 44);
}

TEST_F(W2File, employeeLinesCarryTheAddressAsTheFormatPlacesIt)
{
    pay(4);
    createW2Data(db, 2026, W2Source::History);
    // A row with a name and no number, added after the four employees, so it becomes the fifth in
    // the file.
    add(w2tot, {}, [](W2Total& row) { row.emp_name = "NOBODY"; });
    const std::vector<std::string> lines = generate(1000000).lines;
    // Six lines come before the employees, so the 1W of employee k is lines[6 + 3 * k].
    const std::string& first = lines[6];  // WORKER 000: city with a comma, five-digit ZIP
    const std::string& second = lines[9]; // WORKER 001: nine-digit ZIP
    EXPECT_EQ(at(first, 1, 2), "1W");
    EXPECT_EQ(at(first, 3, 9), "100000000");
    EXPECT_EQ(trimmedRight(at(first, 12, 27)), "WORKER 000");
    EXPECT_EQ(trimmedRight(at(first, 39, 40)), "0 MAIN STREET");
    EXPECT_EQ(trimmedRight(at(first, 79, 25)), "SPRINGFIELD");
    EXPECT_EQ(at(first, 104, 2), "IL");
    // The extension has its own field, in front of the ZIP, and stays blank for a ZIP of five
    // digits.
    EXPECT_EQ(at(first, 114, 5), "     ");
    EXPECT_EQ(at(first, 119, 5), "62701");
    EXPECT_EQ(at(second, 114, 5), "-1234");
    EXPECT_EQ(at(second, 119, 5), "62701");
    EXPECT_EQ(at(lines[6 + 3 * 4], 3, 9), "I        "); // a row without an employee number
    // The employment type and the letter S stand in 2E alone.
    EXPECT_EQ(at(lines[1], 48, 2), "  ");
    EXPECT_EQ(at(lines[5], 48, 2), "SR");
    EXPECT_EQ(at(lines[lines.size() - 2], 98, 12), std::string(12, '0'));
}

// A block total is written even with no employee in it: six opening lines, 1I and 2I, and three
// closing lines. That block then takes the beginning control number itself.
TEST_F(W2File, anEmptyYearGivesElevenLines)
{
    createW2Data(db, 2026, W2Source::History);
    const std::vector<std::string> lines = generate(1234567).lines;
    const ReadBack file = readBack(lines);
    EXPECT_THAT(file.codes, ElementsAre("1A", "2A", "1B", "2B", "1E", "2E", "1I", "2I", "1T", "2T", "1F"));
    EXPECT_THAT(file.blockControls, ElementsAre(1234567));
    EXPECT_EQ(file.file1T2T, Cents{});
    EXPECT_EQ(at(lines[8], 3, 7), "0000000");
}

// In each case the snapshot is taken after the totals have been spoiled and before the generation,
// so the comparison shows what the generation alone has changed.
TEST_F(W2File, aFailedGenerationLeavesTheLastFileAsItWas)
{
    pay(3);
    createW2Data(db, 2026, W2Source::History);
    generate(1000000);

    // A negative amount, and FICA wages too wide for the 2W line, stop it and name the employee and the field.
    db.from(w2tot).where(&W2Total::snp_number, zeroFilled(100000001, 9)).update({{&W2Total::snp_fedwh, Decimal(-5)}});
    const std::string negative = dump(db);
    try {
        generate(1000000);
        ADD_FAILURE() << "a negative amount was written";
    } catch (const Misfit& misfit) {
        EXPECT_THAT(misfit.what(), HasSubstr("WORKER 001"));
        EXPECT_THAT(misfit.what(), HasSubstr("federal income tax withheld"));
    }
    EXPECT_EQ(dump(db), negative);
    // Social security wages have seven digits, 99,999.99 at most, and their tax six, 9,999.99.
    db.from(w2tot).update({{&W2Total::snp_fedwh, Decimal(1)}});
    struct Wide {
        Decimal gross, tax;
        std::string field;
    };
    // Each case breaks one field. 120,000.00 is 12,000,000 cents, eight digits for seven places,
    // while its tax fits. 90,000.00 fits, but a tax of 10,000.00 is 1,000,000 cents, seven digits
    // for six places.
    for (const Wide& amounts : {Wide{Decimal(120000), Decimal(7440), "FICA wages"},
                                Wide{Decimal(90000), Decimal(10000), "FICA tax withheld"}}) {
        db.from(w2tot).update({{&W2Total::snp_gross, amounts.gross}, {&W2Total::snp_fica, amounts.tax}});
        const std::string before = dump(db);
        try {
            generate(1000000);
            ADD_FAILURE() << "an amount too wide for its field was written: " << amounts.field;
        } catch (const Misfit& misfit) {
            EXPECT_THAT(misfit.what(), HasSubstr("2W employee wages for WORKER 00"));
            EXPECT_THAT(misfit.what(), HasSubstr(amounts.field + ": "));
        }
        EXPECT_EQ(dump(db), before);
    }

    // Without the FICA row.
    db.from(prtaxtab).where(&Prtaxtab::tax_code, std::string("FICA")).remove();
    const std::string withoutFica = dump(db);
    // The inner catch checks the text and throws again, because EXPECT_THROW sees the type of the
    // exception but not its message.
    EXPECT_THROW(
        {
            try {
                generate(1000000);
            } catch (const Refusal& refusal) {
                EXPECT_STREQ(refusal.what(), "*** NO FICA TAX RECORD ***");
                throw;
            }
        },
        Refusal);
    EXPECT_EQ(dump(db), withoutFica);
}

TEST_F(W2File, theGenerationIsMissingUntilCreateW2DataHasRun)
{
    EXPECT_FALSE(w2TablesCreated(db));
    try {
        generate(1000000);
        ADD_FAILURE() << "generated without W2 totals";
    } catch (const Refusal& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr("W2 Total File not created in the default direcotry!!!"));
        EXPECT_EQ(refusal.title(), "W2TOT File Not Found!!!");
    }
    EXPECT_TRUE(db.from(w2report).all().empty());
}

TEST_F(W2File, theGenerationWritesWholeOrNotAtAll)
{
    pay(3);
    createW2Data(db, 2026, W2Source::History);
    generate(1000000);
    // A file beginning at 1000000 is already stored and the new one begins at 3000000, so a
    // half-made replacement would differ from both.
    failAtEveryWrite(db, [&] { generate(3000000); });
}

// ---- The W2 totals

TEST_F(W2File, theTotalsAreTheYearTotalsOfTheSameChecks)
{
    pay(6);
    // An employee who has left: once the premploy row is removed, the name can come from the check
    // alone and the address stays empty.
    const Premploy gone = employee(50);
    check(gone, {2026, 3, 6}, 100, [](Check& c) {
        c.snp_ename = "GONE, LONG";
        c.emp_sttax = "ILX";
        c.emp_lctax = "CHI";
    });
    check(gone, {2026, 3, 9}, 100, [](Check& c) { c.emp_sttax = "WIX"; });
    db.from(premploy).where(&Premploy::emp_number, gone.emp_number).remove();
    // The year totals of the same checks: the history less the check of 2025.
    db.from(prsnpsht).where(col(&Check::snp_ckdate) < Date(2026, 1, 1)).remove();
    Progress silent;
    checkrun::rebuildTotals(db, 1, 3, silent);
    EXPECT_EQ(createW2Data(db, 2026, W2Source::History), 7);

    const std::vector<W2Total> totals = db.from(w2tot).orderBy({rowId()}).all();
    const std::vector<Check> year = db.from(sy).orderBy({&Check::snp_number}).all();
    ASSERT_EQ(totals.size(), year.size());
    for (std::size_t i = 0; i < totals.size(); ++i) {
        EXPECT_EQ(totals[i].snp_number, year[i].snp_number);
        // Reads a W2Total through the columns of Check, so that a numeric column added later is
        // compared without touching this test. check_id and r are left out.
        for (const ColumnInfo& column : recordType<Check>().columns()) {
            if (column.kind == Kind::Number && column.name != "check_id" && column.name != "r")
                EXPECT_EQ(column.get(totals[i]).number(), column.get(year[i]).number())
                    << column.name << " of " << totals[i].snp_number;
        }
    }
    EXPECT_EQ(valuesOf(w2data2001, &W2Total::snp_number), valuesOf(w2tot, &W2Total::snp_number));

    const W2Total& first = totals[0];
    EXPECT_EQ(first.emp_name, "WORKER 000");
    EXPECT_EQ(first.emp_city, "SPRINGFIELD");
    EXPECT_EQ(first.emp_zip, "62701");
    EXPECT_EQ(totals[1].emp_zip, "627011234");
    // January 40, February 40 and the void's -40.
    EXPECT_EQ(first.snp_reghrs, 40 + 40 - 40);
    const W2Total& left = totals.back();
    EXPECT_EQ(left.emp_name, "GONE, LONG");
    EXPECT_EQ(left.emp_addr, "");
    EXPECT_EQ(left.emp_sttax, "ILX"); // the first check's
    EXPECT_EQ(left.emp_lctax, "CHI");
}

TEST_F(W2File, theTotalsComeFromTheYearCopyOrTheYearFolderWhenTheHistoryIsPurged)
{
    pay(2);
    EXPECT_EQ(proposedSource(db, 2026), W2Source::History);
    EXPECT_EQ(proposedSource(db, 2024), W2Source::YearFolder);
    // Neither a copy nor a folder of 2024 exists, so both sources are refused, and the refusal
    // must not leave empty tables behind.
    EXPECT_THROW(createW2Data(db, 2024, W2Source::YearCopy), Refusal);
    EXPECT_THROW(createW2Data(db, 2024, W2Source::YearFolder), Refusal);
    EXPECT_FALSE(w2TablesCreated(db));

    const auto copy = yearCopyTable("prsnpshtW2TEST01");
    db.createTable(*copy);
    // The order matters: the copy is filled and its name recorded before the history is emptied,
    // for it is the one place where the checks then remain.
    std::vector<Check> history = db.from(prsnpsht).all();
    db.insertAll(*copy, history);
    db.set(purgenyr::year_copy, "prsnpshtW2TEST01");
    db.from(prsnpsht).remove();
    EXPECT_EQ(proposedSource(db, 2026), W2Source::YearCopy);
    EXPECT_EQ(proposedSource(db, 2024), W2Source::YearFolder); // the copy holds no check of 2024
    EXPECT_EQ(createW2Data(db, 2026, W2Source::YearCopy), 2);
    EXPECT_TRUE(w2TablesCreated(db));
    EXPECT_THAT(valuesOf(w2tot, &W2Total::emp_name), ElementsAre("WORKER 000", "WORKER 001"));
}

TEST_F(W2File, createW2DataReplacesBothTablesWholeOrNotAtAll)
{
    pay(3);
    createW2Data(db, 2026, W2Source::History);
    // A fourth employee makes the new tables differ from the old ones, so a replacement that
    // stopped half way would be noticed.
    check(employee(9), {2026, 3, 6}, 100);
    failAtEveryWrite(db, [&] { createW2Data(db, 2026, W2Source::History); });
    EXPECT_EQ(db.from(w2tot).all().size(), 4u);
}

// perEmployee() joins a row to the one just before it and does not search further back, so its
// caller has to bring the rows in order of employee. Here 10 and 5 become 15, and the later row of
// employee 1 stays on its own.
TEST(W2Totals, onlyNeighbouringRowsOfAnEmployeeAreTotalled)
{
    const auto row = [](const char* number, Decimal gross) {
        W2Total total;
        total.snp_number = number;
        total.emp_name = number;
        total.snp_gross = gross;
        return total;
    };
    const std::vector<W2Total> totals = perEmployee({row("1", 10), row("1", 5), row("2", 7), row("1", 1)});
    ASSERT_EQ(totals.size(), 3u);
    EXPECT_EQ(totals[0].snp_gross, 15);
    EXPECT_EQ(totals[2].snp_number, "1");
    EXPECT_EQ(totals[2].snp_gross, 1);

    W2Total coded = row("3", 1);
    // The first four characters of the code must equal the chosen code as a whole, so PHIL is not
    // found by PHI. In the accented pair the letters share their first byte, and a cut after four
    // bytes would wrongly make the codes equal.
    for (const auto& [code, chosen, in] :
         std::vector<std::tuple<std::string, std::string, bool>>{{"PHIL", "PHIL", true},
                                                                 {"PHIL", "PHI", false},
                                                                 {"PH", "PH", true},
                                                                 {"PHIL", "PH", false},
                                                                 {"", "", true},
                                                                 {"", "PHIL", false},
                                                                 // Four characters, whatever their bytes.
                                                                 {"PHI\u00C9", "PHI\u00C8", false},
                                                                 {"PHI\u00C9X", "PHI\u00C9", true},
                                                                 {"PH\U0001D54C1", "PH\U0001D54C2", false}}) {
        coded.emp_lctax = code;
        EXPECT_EQ(ofLocality(coded, chosen), in) << code << " for " << chosen;
    }
    // A state is matched on two characters, whatever the third is.
    coded.emp_sttax = "PAX";
    EXPECT_TRUE(ofState(coded, "PA"));
    EXPECT_FALSE(ofState(coded, "  "));
    coded.emp_sttax = "P\u00C9X";
    EXPECT_TRUE(ofState(coded, "P\u00C9"));
    EXPECT_FALSE(ofState(coded, "P\u00C8"));
    coded.emp_sttax = "\U0001D54CAX";
    EXPECT_FALSE(ofState(coded, "\U0001D54CB"));
}

// ---- w2gettot

TEST(W2Amounts, anEmployeeWithA401kWagesOverTheFicaLimitAndAnAdvanceCredit)
{
    W2Total row;
    row.snp_gross = 200000;
    row.snp_nontax = 500;
    row.snp_dede = 300;
    row.snp_ded7 = 200;
    row.snp_dedz = 5000;
    row.snp_fica = 11439;
    row.snp_locwh = 2885.50_d;
    row.snp_fedwh = 20000;
    row.snp_dedf = 100;
    row.snp_benw = 50;
    row.snp_ben3 = 25;
    // The greatest FICA tax of a year follows from the limit and the rate: 184,500 x 6.2% =
    // 11,439.
    const FicaFigures fica = ficaFigures(184500, 6.2_d);
    EXPECT_EQ(fica.m_ficamax, 11439);
    EXPECT_EQ(ficaFigures(100000.99_d, 6.2_d).m_ficamax, 6200.06_d); // 620006.138 cents, the fraction dropped

    const W2Amounts amounts = w2gettot(row, fica);
    // Taxable: 200,000 less 500 non-taxable, 300 advance credit and 200 taken before tax.
    EXPECT_EQ(amounts.m_gross, 194000); // less the 401(k)
    EXPECT_EQ(amounts.m_fgrs, 184500);  // the limit
    // Medicare wages have no limit, and the 401(k) stays in them: 200,000 - 500 - 300 - 200 =
    // 199,000.
    EXPECT_EQ(amounts.m_medwage, 199000);
    EXPECT_EQ(amounts.fica, 11439);
    EXPECT_EQ(amounts.m_fed, 20100);
    EXPECT_EQ(amounts.m_medtax, 2885.50_d);
    EXPECT_EQ(amounts.m_eic, 300);
    EXPECT_EQ(amounts.m_bene, 75);
    EXPECT_EQ(amounts.m_dedz, 5000);
    EXPECT_EQ(amounts.m_pen, "X");
    EXPECT_EQ(amounts.m_def, "X");

    // Exempt from FICA and Medicare, without a 401(k).
    W2Total exempt;
    exempt.snp_gross = 1000;
    const W2Amounts none = w2gettot(exempt, fica);
    EXPECT_EQ(none.m_fgrs, 0);
    EXPECT_EQ(none.m_medwage, 0);
    EXPECT_EQ(none.m_gross, 1000);
    EXPECT_EQ(none.m_pen, " ");
}

// The browse window lets a line be changed: a letter of more than one byte typed into a blank of the 1T or 2T line
// moves none of the amounts after it.
TEST(W2FileSummary, ReadsTheTotalsLinesByCharacters)
{
    // The accented letter takes two bytes and the one in the 2T line four. Counted in bytes, the
    // amounts behind them would be read one and three places off.
    const std::string totals = "1T0000003"
                               "0000000012345"
                               "\u00C9" +
                               std::string(12, '0') + "0000000067890 000000001111 " + "000000002222" +
                               std::string(24, '0') + "000000003333" + std::string(18, ' ');
    const std::string more = "2T000000000100"
                             "\U0001D54C"
                             "0000000000200 " +
                             std::string(12, '0') + " " + std::string(13, '0') + " " + std::string(13, '0') +
                             " 0000000000300 000000000400" + std::string(32, ' ');
    ASSERT_EQ(length(totals), 128);
    ASSERT_EQ(length(more), 128);
    const W2FileSummary summary = summaryOf({totals, more});
    EXPECT_EQ(summary.employees, 3);
    EXPECT_EQ(summary.fgrs, 123.45_d);
    EXPECT_EQ(summary.gross, 678.90_d);
    EXPECT_EQ(summary.fica, 11.11_d);
    EXPECT_EQ(summary.fed, 22.22_d);
    EXPECT_EQ(summary.eic, 33.33_d);
    EXPECT_EQ(summary.bene, 1.00_d);
    EXPECT_EQ(summary.dedz, 2.00_d);
    EXPECT_EQ(summary.medwage, 3.00_d);
    EXPECT_EQ(summary.medtax, 4.00_d);
}

TEST(W2Lines, ACityAfterALeadingCommaIsCutByCharacters)
{
    EXPECT_EQ(w2file::cityOf(",M\u00DCNCHEN"), padded("M\u00DCNCHEN", 23));
    // Without its leading comma the name is cut at 23 characters, here 25 bytes.
    EXPECT_EQ(w2file::cityOf(",S\u00C3O JO\u00C3O DA BOA VISTA DO SUL"), "S\u00C3O JO\u00C3O DA BOA VISTA D");
}

} // namespace
} // namespace talvs::yearend
