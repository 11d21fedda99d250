// The state quarterly wage files and the new-hire file, each read back by position (support/positions.h) against values
// worked out by hand from the formats' layouts.
#include "data/checks.h"
#include "data/schema.h"
#include "data/tax_tables.h"
#include "platform/core/files.h"
#include "platform/core/fixed_width.h"
#include "platform/store/query.h"
#include "quarterly/nevada/records.h"
#include "quarterly/new_hires.h"
#include "quarterly/state_diskette.h"
#include "quarterly/state_merge.h"
#include "quarterly/tables.h"
#include "support/agency.h"
#include "support/all_or_nothing.h"
#include "support/positions.h"
#include "support/temp_folder.h"

namespace talvs::quarterly {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string blanks(int width)
{
    // The cast is needed because the string takes an unsigned count. A negative width would become
    // a huge count and throw.
    return std::string(static_cast<std::size_t>(width), ' ');
}

// ---- Nevada

MediaEmployer nevadaEmployer()
{
    return {.m_ein = "123456789",
            .m_sin = "987654321",
            .mag_stunpnum = "12345600",
            .theqtr = "2",
            .payyear = 2026,
            .trname = "NORTH SIDE STAFFING OF NEVADA AND THE GREATER SIERRA REGION INC", // 63: cut at 57
            .traddr = "12 MAIN ST",
            .trcity = "RENO",
            .trstate = "NV",
            .trzip1 = "89501",
            .trzip6 = "1234",
            .trconta = "PAT LEE",
            .trcontaph = "7755550100"};
}

std::vector<MediaEmployee> nevadaEmployees()
{
    // Listed with the higher number first, since the wage records keep the order given. The second
    // employee overflows both name fields and has 2,000.00 of gross above the taxable wages, which
    // gives the summary an excess to show.
    return {{.empssn = "900000002",
             .fname = "ANN",
             .mname = "B",
             .lname = "ABLE",
             .eqstugrs = 1234.56_d,
             .unp = 1234.56_d,
             .thenumwks = 3,
             .m1 = 1,
             .m3 = 1},
            {.empssn = "900000001",
             .fname = "CHRISTOPHERSONXY",       // 16: cut at 15
             .lname = "ABCDEFGHIJKLMNOPQRSTUV", // 22: cut at 20
             .eqstugrs = 9000,
             .unp = 7000,
             .thenumwks = 13,
             .m1 = 1,
             .m2 = 1,
             .m3 = 1}};
}

TEST(NevadaFile, RecordsLieWhereTheLayoutPutsThem)
{
    // The six records are RA, RE, one wage record for each of the two employees, the summary and
    // RF.
    const std::string file = stateMediaFile(nevada::Format(), nevada::switches(), nevadaEmployer(), nevadaEmployees());
    const std::vector<std::string> records = recordsOf(file);
    ASSERT_EQ(records.size(), 6u);
    for (const std::string& record : records)
        EXPECT_EQ(record.size(), 512u);
    // Each record is 512 characters plus a two-character line end, and the last record has its
    // line end too.
    EXPECT_EQ(file.size(), 6u * 514u);

    // Positions count from 1 and are followed by a width, so the last check on this record, 12
    // characters from 501, ends exactly at 512.
    const std::string& ra = records[0];
    EXPECT_EQ(at(ra, 1, 2), "RA");
    EXPECT_EQ(at(ra, 3, 9), "123456789");
    EXPECT_EQ(at(ra, 12, 205), blanks(205));
    EXPECT_EQ(at(ra, 217, 57), "NORTH SIDE STAFFING OF NEVADA AND THE GREATER SIERRA REGI");
    EXPECT_EQ(at(ra, 274, 22), "12 MAIN ST" + blanks(12));
    // The street is written twice, in two neighbouring fields of 22.
    EXPECT_EQ(at(ra, 296, 22), "12 MAIN ST" + blanks(12));
    EXPECT_EQ(at(ra, 318, 22), "RENO" + blanks(18));
    // State, five-digit zip and four-digit extension run together without a dash: 2 + 5 + 4 = 11
    // characters.
    EXPECT_EQ(at(ra, 340, 11), "NV895011234");
    EXPECT_EQ(at(ra, 396, 27), "PAT LEE" + blanks(20));
    EXPECT_EQ(at(ra, 423, 15), "7755550100" + blanks(5));
    EXPECT_EQ(at(ra, 500, 1), "L");
    EXPECT_EQ(at(ra, 501, 12), blanks(12));

    const std::string& re = records[1];
    EXPECT_EQ(at(re, 1, 2), "RE");
    EXPECT_EQ(at(re, 3, 23), blanks(23));
    EXPECT_EQ(at(re, 26, 1), "0");
    EXPECT_EQ(at(re, 40, 57), "NORTH SIDE STAFFING OF NEVADA AND THE GREATER SIERRA REGI");
    EXPECT_EQ(at(re, 97, 22), "12 MAIN ST" + blanks(12));
    EXPECT_EQ(at(re, 141, 22), "RENO" + blanks(18));
    EXPECT_EQ(at(re, 163, 11), "NV895011234");
    EXPECT_EQ(at(re, 174, 339), blanks(339));

    const std::string& ann = records[2];
    EXPECT_EQ(at(ann, 1, 9), "RS32WAGE ");
    EXPECT_EQ(at(ann, 10, 9), "900000002");
    EXPECT_EQ(at(ann, 19, 15), "ANN" + blanks(12));
    EXPECT_EQ(at(ann, 34, 15), "B" + blanks(14));
    EXPECT_EQ(at(ann, 49, 20), "ABLE" + blanks(16));
    // The quarter is given as its last month and the year: quarter 2 of 2026 becomes 062026.
    EXPECT_EQ(at(ann, 197, 6), "062026");
    EXPECT_EQ(at(ann, 203, 11), "00000123456"); // 1,234.56
    EXPECT_EQ(at(ann, 225, 2), "03");
    // The eight-digit account number is left-aligned in nine places, so one blank follows it.
    EXPECT_EQ(at(ann, 248, 9), "12345600 ");
    EXPECT_EQ(at(ann, 338, 9), "000000000");
    EXPECT_EQ(at(ann, 347, 166), blanks(166));

    const std::string& long_ = records[3];
    // Names that are too long lose their right end without an error, unlike numbers, which stop
    // the file.
    EXPECT_EQ(at(long_, 19, 15), "CHRISTOPHERSONX");
    EXPECT_EQ(at(long_, 49, 20), "ABCDEFGHIJKLMNOPQRST");
    // This field holds the gross of 9,000.00 in cents, not the taxable 7,000.00.
    EXPECT_EQ(at(long_, 203, 11), "00000900000");
    EXPECT_EQ(at(long_, 225, 2), "13");

    // The summary adds up the wage records: 1,234.56 + 9,000.00 gross; 1,234.56 + 7,000.00 taxable.
    const std::string& summ = records[4];
    EXPECT_EQ(at(summ, 1, 10), "RS32SUMM  ");
    EXPECT_EQ(at(summ, 11, 9), "123456789");
    EXPECT_EQ(at(summ, 21, 9), "987654321");
    EXPECT_EQ(at(summ, 31, 6), "062026");
    EXPECT_EQ(at(summ, 38, 7), "0000002");
    EXPECT_EQ(at(summ, 46, 14), "00000001023456");
    EXPECT_EQ(at(summ, 61, 14), "00000000200000"); // excess: 10,234.56 - 8,234.56
    EXPECT_EQ(at(summ, 76, 14), "00000000823456");
    EXPECT_EQ(at(summ, 90, 14), blanks(14));
    // The next three counts are the employees with m1, m2 and m3 set: both, only the second, both.
    EXPECT_EQ(at(summ, 104, 7), "0000002");
    EXPECT_EQ(at(summ, 112, 7), "0000001");
    EXPECT_EQ(at(summ, 120, 7), "0000002");
    EXPECT_EQ(at(summ, 127, 386), blanks(386));

    EXPECT_EQ(records[5], "RF" + blanks(510));
}

TEST(NevadaFile, NoEmployeesAnOddQuarterAndNoLineEnds)
{
    MediaEmployer employer = nevadaEmployer();
    // There is no quarter 5. The file is still made, with zeros in place of the month and year.
    employer.theqtr = "5";
    MediaSwitches switches = nevada::switches();
    switches.usechr13 = false;
    const std::string file = stateMediaFile(nevada::Format(), switches, employer, {});
    ASSERT_EQ(file.size(), 4u * 512u); // RA, RE, RS summary, RF: one run without line ends
    // Without line ends the records can only be found by offset, so the third one starts after 2 x
    // 512 characters.
    const std::string summ = file.substr(2 * 512, 512);
    EXPECT_EQ(at(summ, 1, 8), "RS32SUMM");
    EXPECT_EQ(at(summ, 31, 6), "000000");
    EXPECT_EQ(at(summ, 38, 7), "0000000");
    EXPECT_EQ(at(summ, 46, 14), std::string(14, '0'));
    EXPECT_EQ(at(summ, 61, 14), std::string(14, '0'));
    EXPECT_EQ(at(summ, 104, 7), "0000000");
    EXPECT_EQ(at(file, 3 * 512 + 1, 2), "RF");
}

TEST(NevadaFile, NegativeAmountsStopTheFileUnlessAllowed)
{
    std::vector<MediaEmployee> employees = nevadaEmployees();
    // Gross and taxable are lowered together, so this employee still adds nothing to the excess.
    employees[0].eqstugrs = -123.45_d;
    employees[0].unp = -123.45_d;
    MediaSwitches switches = nevada::switches();
    try {
        stateMediaFile(nevada::Format(), switches, nevadaEmployer(), employees);
        FAIL() << "a negative amount was written";
    } catch (const Refusal& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr("900000002"));
        EXPECT_THAT(refusal.what(), HasSubstr("nothing was written"));
    }
    switches.negnum = true;
    const auto records = recordsOf(stateMediaFile(nevada::Format(), switches, nevadaEmployer(), employees));
    // The minus sign takes the first of the eleven places and the zeros fill in behind it.
    EXPECT_EQ(at(records[2], 203, 11), "-0000012345");
    // Gross is 9,000.00 - 123.45 = 8,876.55 and taxable 7,000.00 - 123.45 = 6,876.55, so the
    // excess is 2,000.00 as before.
    EXPECT_EQ(at(records[4], 61, 14), "00000000200000");
}

TEST(NevadaFile, AnIdTooWideStopsTheFileAndNamesTheEmployee)
{
    std::vector<MediaEmployee> employees = nevadaEmployees();
    // Ten digits do not fit the nine places. A cut number would belong to somebody else, so this
    // has to be an error that carries the full value and the field's name.
    employees[1].empssn = "9000000011";
    try {
        stateMediaFile(nevada::Format(), nevada::switches(), nevadaEmployer(), employees);
        FAIL() << "a ten-digit number was written";
    } catch (const Misfit& misfit) {
        EXPECT_THAT(misfit.what(), HasSubstr("9000000011"));
        EXPECT_THAT(misfit.what(), HasSubstr("social security number"));
    }
}

// ---- The merge over several data directories

TEST(StateMerge, TheQuarterPartUnderTheLimit)
{
    // The arguments are the year's taxable wages including the quarter, the quarter's own, and the
    // limit. Here 500 - 300 = 200 came before the quarter, which leaves room for all 300.
    EXPECT_EQ(getm_xxx(500, 300, 700), 300);
    // 900 - 400 = 500 was used before the quarter, so only 700 - 500 = 200 of the 400 still
    // counts.
    EXPECT_EQ(getm_xxx(900, 400, 700), 200);
    // 1,200 - 400 = 800 is already over the limit; the result stops at zero and does not go
    // negative.
    EXPECT_EQ(getm_xxx(1200, 400, 700), 0);
    // A year that ends exactly on the limit still counts the whole quarter.
    EXPECT_EQ(getm_xxx(700, 400, 700), 400);
}

TEST(StateMerge, TheCountedWeekRunsFromTheEighthToTheFourteenth)
{
    for (const auto& [day, counted] : std::vector<std::pair<int, bool>>{{7, false}, {8, true}, {14, true}, {15, false}})
        EXPECT_EQ(inCountedWeek({2026, 5, day}, 2026, 5), counted) << day;
    // The day and month fit but the year does not. The empty date that follows must count as
    // outside the week, not fail.
    EXPECT_FALSE(inCountedWeek({2025, 5, 10}, 2026, 5));
    EXPECT_FALSE(inCountedWeek({}, 2026, 5));
}

class StateMergeTest : public AgencyTest {
protected:
    StateMergeTest()
    {
        // The data directory is added first but has the higher morder, so the second directory is
        // merged first. The first-check date tested below depends on this.
        add(w2path, {.apath = db.directory().string(), .morder = 2});
        add(w2path, {.apath = second.directory().string(), .morder = 1});
        // Only ANN gets an employee row in the second directory. BAKER exists in the main one
        // alone, so his checks over there have nobody to join to.
        second.insert(premploy, Premploy{.emp_number = ann.emp_number, .emp_name = "ABLE, ANN B."});
    }

    // State withholding is set to a twentieth of the gross. The default code CAS counts as state
    // CA, because only its first two characters name the state.
    static Check check(const Premploy& employee, Date date, Date wkend, Decimal gross, const std::string& state = "CAS")
    {
        return {.snp_number = employee.emp_number,
                .snp_wkend = wkend,
                .snp_ckdate = date,
                .snp_gross = gross,
                .snp_statwh = gross / 20,
                .emp_sttax = state};
    }

    // Members are built in this order before the constructor body runs, which is why the body can
    // already use second and ann.
    TestDatabase second{agencySchema()};
    Premploy ann = addEmployee("900000002", "ABLE, ANN B.");
    Premploy bob = addEmployee("900000001", "BAKER, BOB");
};

// Limit 7,000.00. ANN: 5,000.00 in March; in the second quarter 2,000.00 in April (the second directory, week ending
// the 14th), 1,500.00 with 100.00 before tax in May (week ending the 10th), 1,000.00 in June (week ending the 7th).
// Quarter taxable 4,400.00, year 9,400.00: 9,400.00 - 4,400.00 = 5,000.00 is under the limit, so 2,000.00 is.
TEST_F(StateMergeTest, SumsEveryDirectoryOfTheStateIntoTheQuarterAndTheYear)
{
    // Lies before the quarter, so it adds to msy but not to msq, and it uses up 5,000.00 of the
    // limit.
    add(prsnpsht, check(ann, {2026, 3, 13}, {2026, 3, 8}, 5000));
    Check may = check(ann, {2026, 5, 15}, {2026, 5, 10}, 1500);
    // Lowers the taxable wages but not the gross, which is why the quarter shows 4,500.00 gross
    // and 4,400.00 taxable.
    may.snp_ded7 = 100;
    add(prsnpsht, may);
    add(prsnpsht, check(ann, {2026, 6, 12}, {2026, 6, 7}, 1000));
    add(prsnpsht, check(ann, {2026, 4, 17}, {2026, 4, 12}, 999, "NVS")); // another state: nowhere
    add(prsnpsht, check(ann, {2026, 10, 9}, {2026, 10, 4}, 300));        // after the quarter: not in msy
    second.insert(prsnpsht, check(ann, {2026, 4, 17}, {2026, 4, 14}, 2000));
    second.insert(prsnpsht, check(bob, {2026, 4, 17}, {2026, 4, 14}, 800)); // no employee row there

    const MergedQuarter merge = camag(db, {.m_sname = "CA", .m_stlmt = 7000, .m_srate = 3.4_d, .m_qtr = "2"});
    const std::vector<MergedTotals> quarter = db.from(msq).all();
    ASSERT_EQ(quarter.size(), 1u);
    EXPECT_EQ(quarter[0].snp_number, ann.emp_number);
    // 2,000.00 from the second directory plus 1,500.00 and 1,000.00 from the main one. BAKER's
    // 800.00 would have made a second row.
    EXPECT_EQ(quarter[0].snp_gross, 4500);
    EXPECT_EQ(quarter[0].taxableWages(), 4400);
    EXPECT_EQ(quarter[0].unp, 2000);
    EXPECT_EQ(quarter[0].checks, 3);
    EXPECT_EQ(quarter[0].snp_ckdate, Date(2026, 4, 17)); // the first check of the list: the second directory's
    // April's week ends on the 14th and May's on the 10th, both inside the counted week. June's
    // ends on the 7th, one day short, so its flag stays 0.
    EXPECT_EQ(std::tuple(quarter[0].m1, quarter[0].m2, quarter[0].m3), std::tuple(1, 1, 0));

    const std::vector<MergedTotals> year = db.from(msy).all();
    ASSERT_EQ(year.size(), 1u);
    // 5,000.00 + 2,000.00 + 1,500.00 + 1,000.00. The October check of 300.00 is left out.
    EXPECT_EQ(year[0].snp_gross, 9500);
    EXPECT_EQ(merge.msq.size(), 1u);

    // The third quarter's year holds months 1 to 9 whatever their quarter digit; no July check makes no row.
    camag(db, {.m_sname = "CA", .m_stlmt = 7000, .m_srate = 3.4_d, .m_qtr = "3"});
    // Zero also shows that a new merge replaces the rows of the one before, since the
    // second-quarter run had left one here.
    EXPECT_EQ(db.from(msq).count(), 0);
    EXPECT_EQ(db.from(msy).all().at(0).snp_gross, 9500);
}

TEST_F(StateMergeTest, WithoutAListTheDataDirectoryAloneIsMerged)
{
    // With the list empty, the check of 2,000.00 in the second directory must not be found; only
    // the 100.00 in the data directory counts.
    db.from(w2path).remove();
    add(prsnpsht, check(ann, {2026, 4, 10}, {2026, 4, 5}, 100));
    second.insert(prsnpsht, check(ann, {2026, 4, 17}, {2026, 4, 14}, 2000));
    camag(db, {.m_sname = "CA", .m_stlmt = 7000, .m_srate = 1, .m_qtr = "2"});
    EXPECT_EQ(db.from(msq).all().at(0).snp_gross, 100);
}

TEST_F(StateMergeTest, TheStateIsTheCodesFirstTwoCharactersWhateverTheirBytes)
{
    db.from(w2path).remove();
    // In UTF-8 this code and the next share their first two bytes and differ only in the third. A
    // comparison of two bytes would take both and give 300.00 instead of 100.00.
    add(prsnpsht, check(ann, {2026, 4, 10}, {2026, 4, 5}, 100, "C\u00C9S"));
    add(prsnpsht, check(ann, {2026, 4, 10}, {2026, 4, 5}, 200, "C\u00C8S"));
    // The escape takes exactly eight hex digits, so the A and S after it are letters of the code.
    // The first character is four bytes long, and the state is that character plus A.
    add(prsnpsht, check(ann, {2026, 4, 10}, {2026, 4, 5}, 400, "\U0001D54CAS"));
    camag(db, {.m_sname = "C\u00C9", .m_stlmt = 7000, .m_srate = 1, .m_qtr = "2"});
    EXPECT_EQ(db.from(msq).all().at(0).snp_gross, 100);
    camag(db, {.m_sname = "\U0001D54CA", .m_stlmt = 7000, .m_srate = 1, .m_qtr = "2"});
    EXPECT_EQ(db.from(msq).all().at(0).snp_gross, 400);
    // One character of two bytes is no two-letter abbreviation.
    EXPECT_THROW(camag(db, {.m_sname = "\u00C9", .m_stlmt = 7000, .m_srate = 1, .m_qtr = "2"}), Refusal);
}

TEST_F(StateMergeTest, AListedFolderThatIsNoDataDirectoryStopsTheMergeAndChangesNothing)
{
    // A row from an earlier merge. It must outlive the refusal, so msq may not be emptied before
    // every listed folder has been accepted.
    add(msq, {.snp_number = "OLD"});
    TempFolder empty;
    // Placed last by its morder, after two good directories, so the refusal has to hold even when
    // the bad folder comes at the end.
    add(w2path, {.apath = empty.path().string(), .morder = 3});
    EXPECT_THROW(camag(db, {.m_sname = "CA", .m_stlmt = 7000, .m_srate = 1, .m_qtr = "2"}), Refusal);
    EXPECT_THAT(valuesOf(msq, &MergedTotals::snp_number), ElementsAre("OLD"));
    EXPECT_FALSE(isDataDirectory(empty.path()));
    EXPECT_TRUE(isDataDirectory(second.directory()));
}

TEST_F(StateMergeTest, TheJoinOfADirectoryLeavesOutChecksWithoutAnEmployeeInNameOrder)
{
    second.insert(premploy, Premploy{.emp_number = "900000009", .emp_name = "ADAMS, AL"});
    second.insert(prsnpsht, check(ann, {2026, 4, 17}, {2026, 4, 14}, 2000));
    second.insert(prsnpsht, check(bob, {2026, 4, 17}, {2026, 4, 14}, 800)); // no employee row there
    // This check has no date and no state, yet it is joined: doquery matches employees only and
    // leaves the choice of state and period to its caller.
    second.insert(prsnpsht, Check{.snp_number = "900000009", .snp_gross = 10});
    std::vector<std::string> names;
    for (const DirectoryCheck& joined : doquery(second))
        names.push_back(joined.employee.emp_name + " " + joined.check.snp_gross.text(2));
    EXPECT_THAT(names, ElementsAre("ABLE, ANN B. 2000.00", "ADAMS, AL 10.00"));
}

// ---- The state wage diskette

class DisketteTest : public AgencyTest {
protected:
    DisketteTest()
    {
        changeCompany([](Prclient& company) {
            company.clt_name = "NORTH SIDE STAFFING";
            // The city field holds the state as well, and the lines must show only the part before
            // the comma.
            company.clt_addr = "100 CAPITOL MALL";
            company.clt_city = "SACRAMENTO, CA";
            company.clt_state = "CA";
            company.clt_zip = "95814-1234";
        });
        // Income tax wages 3,000.00 - 50.00 - 100.00 - 25.00 = 2,825.00; withheld 90.00 + 10.00.
        add(msq, {.snp_number = "900000002",
                  .emp_name = "ABLE, ANN B.",
                  .snp_gross = 3000,
                  .snp_nontax = 50,
                  .snp_dedz = 100,
                  .snp_deds = 10,
                  .snp_ded7 = 25,
                  .snp_statwh = 90,
                  .unp = 1500,
                  .m1 = 1,
                  .m2 = 1});
        // Has no deductions, so the income tax wages equal the gross of 1,000.00. Added second but
        // with the lower number, this employee must come out first.
        add(msq, {.snp_number = "900000001",
                  .emp_name = "BARTHOLOMEW-VANDERSLOOT, ALEXANDRA", // 34: cut at 27
                  .snp_gross = 1000,
                  .snp_statwh = 20,
                  .unp = 1000,
                  .m2 = 1,
                  .m3 = 1});
    }

    // The date is month and year, 06 and 26. The number must be eight plain digits; a dash in it
    // is refused.
    diskette::Screen screen{.m_date = "0626", .m_ein = "12345678", .m_wage = "S"};
};

TEST_F(DisketteTest, TheLinesLieWhereTheLayoutPutsThem)
{
    g12a12e(db, screen);
    const std::vector<std::string> lines = wsreportLines(db);
    // Four employer lines (1A, 2A, 1E, 2E), then a 1S and a 2S line for each of the two employees,
    // then the 1ST total.
    ASSERT_EQ(lines.size(), 9u);
    for (const std::string& line : lines)
        EXPECT_EQ(line.size(), 128u);

    EXPECT_EQ(at(lines[0], 1, 24), "1A" + blanks(22));
    EXPECT_EQ(at(lines[0], 25, 50), "NORTH SIDE STAFFING" + blanks(31));
    EXPECT_EQ(at(lines[0], 75, 40), "100 CAPITOL MALL" + blanks(24));
    EXPECT_EQ(at(lines[2], 1, 2), "1E");
    // From the third character to the end at 128, the 1E line repeats the 1A line.
    EXPECT_EQ(at(lines[2], 3, 126), at(lines[0], 3, 126));
    for (const int line : {1, 3}) {
        EXPECT_EQ(at(lines[line], 3, 25), "SACRAMENTO" + blanks(15));
        EXPECT_EQ(at(lines[line], 28, 2), "CA");
        EXPECT_EQ(at(lines[line], 30, 8), blanks(8));
        // The extension comes before the zip and keeps its dash: 95814-1234 is written as -1234
        // and then 95814.
        EXPECT_EQ(at(lines[line], 38, 10), "-123495814");
    }
    EXPECT_EQ(at(lines[1], 1, 2) + at(lines[1], 48, 1), "2A ");
    // The two pairs of employer lines differ here: the wage code from the screen stands on 2E, and
    // the same place on 2A is blank.
    EXPECT_EQ(at(lines[3], 1, 2) + at(lines[3], 48, 1), "2ES");

    // In employee-number order: BARTHOLOMEW first.
    EXPECT_EQ(at(lines[4], 1, 11), "1S900000001");
    EXPECT_EQ(at(lines[4], 12, 27), "BARTHOLOMEW-VANDERSLOOT, AL");
    EXPECT_EQ(at(lines[4], 125, 4), "06S ");
    EXPECT_EQ(at(lines[6], 12, 27), "ABLE, ANN B." + blanks(15));
    EXPECT_EQ(at(lines[7], 1, 2), "2S");
    // The eight digits from the screen, filled up with zeros on the right to twelve.
    EXPECT_EQ(at(lines[7], 3, 12), "123456780000");
    EXPECT_EQ(at(lines[7], 15, 4), "0626");
    EXPECT_EQ(at(lines[7], 19, 9), "000150000");
    EXPECT_EQ(at(lines[7], 28, 26), blanks(26));
    EXPECT_EQ(at(lines[7], 54, 9), "000282500");
    // 90.00 withheld plus the 10.00 in snp_deds, in cents over eight places.
    EXPECT_EQ(at(lines[7], 63, 8), "00010000");

    // 1ST: the sums of the 2S lines: 1,500.00 + 1,000.00; 100.00 + 20.00; 2,825.00 + 1,000.00.
    const std::string& total = lines[8];
    EXPECT_EQ(at(total, 1, 3), "1ST");
    EXPECT_EQ(at(total, 4, 7), "0000002");
    EXPECT_EQ(at(total, 11, 4), " 06 ");
    EXPECT_EQ(at(total, 15, 14), "00000000250000");
    EXPECT_EQ(at(total, 30, 14), "00000000012000");
    // The three counts are the employees with m1, m2 and m3 set: ABLE has the first two and
    // BARTHOLOMEW the last two, so 1, 2 and 1.
    EXPECT_EQ(at(total, 45, 7), "0000001");
    EXPECT_EQ(at(total, 53, 7), "0000002");
    EXPECT_EQ(at(total, 61, 7), "0000001");
    EXPECT_EQ(at(total, 69, 14), "00000000382500");
    EXPECT_EQ(at(total, 83, 46), blanks(46));
}

TEST_F(DisketteTest, AFailedRunLeavesTheLastGoodLines)
{
    g12a12e(db, screen);
    const std::vector<std::string> good = wsreportLines(db);

    // Fails on the screen's own input. The second failure below has a good screen and a missing
    // tax row; in both cases the stored lines must stay as they were.
    screen.m_ein = "12-345678";
    EXPECT_THROW(g12a12e(db, screen), Refusal);
    EXPECT_EQ(wsreportLines(db), good);

    screen.m_ein = "12345678";
    db.from(prtaxtab).where(&Prtaxtab::tax_code, std::string(tax_code::fica)).remove();
    try {
        g12a12e(db, screen);
        FAIL() << "no FICA row, and the lines were built";
    } catch (const Refusal& refusal) {
        EXPECT_STREQ(refusal.what(), "*** NO FICA TAX RECORD ***");
    }
    EXPECT_EQ(wsreportLines(db), good);
}

TEST_F(DisketteTest, AQuarterWithoutEmployeesGivesTheEmployerLinesAndZeroTotals)
{
    db.from(msq).remove();
    const std::vector<std::string> lines = g12a12e(db, screen);
    ASSERT_EQ(lines.size(), 5u);
    // The blanks between the fields belong to the layout. The pieces add up to 14 + 14 + 1 + 14 +
    // 25 + 14 + 46 = 128 characters.
    EXPECT_EQ(lines[4], "1ST0000000 06 " + std::string(14, '0') + " " + std::string(14, '0') +
                            " 0000000 0000000 0000000 " + std::string(14, '0') + blanks(46));
}

TEST(StateDiskette, CityAndZipExtension)
{
    EXPECT_EQ(diskette::cityOf("SACRAMENTO, CA"), "SACRAMENTO");
    EXPECT_EQ(diskette::cityOf("FRESNO"), "FRESNO");
    // A comma in first place does not end the city, which would otherwise be empty.
    EXPECT_EQ(diskette::cityOf(",LODI"), "LODI");
    EXPECT_EQ(diskette::zipExtensionOf("95814-1234"), "-1234");
    EXPECT_EQ(diskette::zipExtensionOf("95814"), "");
}

TEST(StateDiskette, TenThousandFiveHundredLinesADiskette)
{
    // Even without lines there is one diskette, never none.
    EXPECT_EQ(diskette::diskettesFor(0), 1);
    EXPECT_EQ(diskette::diskettesFor(10500), 1);
    EXPECT_EQ(diskette::diskettesFor(10501), 2);

    TempFolder driveA;
    // One line more than a diskette holds, so the second file gets exactly one.
    const std::vector<std::string> lines(10501, std::string(128, 'X'));
    const auto files = copyToDiskettes(lines, driveA.path());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], driveA / "Disk 1" / "w2report");
    // Each line takes 128 characters plus a carriage return and a line feed, 130 in all.
    EXPECT_EQ(readFile(files[0]).size(), 10500u * 130u);
    EXPECT_EQ(readFile(files[1]), std::string(128, 'X') + "\r\n");

    TempFolder single;
    // A single diskette gets the file directly in the folder; the numbered Disk folders appear
    // only when there are several.
    EXPECT_THAT(copyToDiskettes({std::string(128, 'Y')}, single.path()), ElementsAre(single / "w2report"));
}

TEST(StateDiskette, ACopyThatFailsAtAnyStepLeavesEachDisketteAsItWasOrWhole)
{
    TempFolder driveA;
    copyToDiskettes(std::vector<std::string>(10501, std::string(128, 'O')), driveA.path());
    // One line more than the old copy and other letters, so old and new files differ in content on
    // both diskettes and in length on the second.
    const std::vector<std::string> lines(10502, std::string(128, 'N'));
    EXPECT_EQ(failAtEveryFileStep(driveA.path(), [&] { copyToDiskettes(lines, driveA.path()); }), 8);
    const std::string line = std::string(128, 'N') + "\r\n";
    // 10,502 - 10,500 = 2 new lines, with nothing left of the old file.
    EXPECT_EQ(readFile(driveA / "Disk 2" / "w2report"), line + line);
}

// ---- The new-hire file

class NewHireTest : public AgencyTest {
protected:
    NewHireTest()
    {
        changeCompany([](Prclient& company) {
            // Both numbers are stored with dashes, which the file must drop: 12345678 and
            // 581234567.
            company.clt_sid = "12-3456-78";
            company.clt_fid = "58-1234567";
            company.l_name = "NORTH SIDE STAFFING";
            company.l_addr = "100 PEACHTREE ST";
            company.l_addr2 = "SUITE 4";
            company.l_city = "ATLANTA";
            company.l_state = "GA";
            company.l_zip = "30303-1111";
        });
        const Arcustmr georgia = addClient("10001", "PEACH MILLS", [](Arcustmr& c) { c.state = "GA"; });
        const Arcustmr florida = addClient("10002", "GULF FOODS", [](Arcustmr& c) { c.state = "FL"; });
        const Premploy maria = addEmployee("900000010", "CRUZ, MARIA L.", [](Premploy& e) {
            e.emp_addr = "5 ELM ST";
            e.emp_city = "DECATUR";
            e.emp_state = "GA";
            e.emp_zip = "30301-4567";
            e.emp_birth = {1990, 3, 5};
        });
        const Premploy john = addEmployee("900000020", "DOE, JOHN");
        const Premploy late = addEmployee("900000030", "EARLY, EVE");
        const Premploy accepted = addEmployee("900000040", "FOX, FAY");
        const Premploy nowhere = addEmployee("900000050", "GRAY, GUS");
        // Entered before the Georgia assignment but starting a week later, so taking the first row
        // found would give the wrong date and state.
        assign(maria, florida, "CON", {2026, 3, 9});
        assign(maria, georgia, "FIN", {2026, 3, 2}); // the earliest start gives the row
        assign(john, florida, "T/H", {2026, 3, 11});
        // Starts one day before the range that the tests ask for.
        assign(late, georgia, "CON", {2026, 3, 1});
        // Starts inside the range, but status ACC does not count as a new hire, while CON, FIN and
        // T/H do.
        assign(accepted, georgia, "ACC", {2026, 3, 4});
        // No client row has this number, so there is no state of hire and the assignment is left
        // out.
        assign(nowhere, Arcustmr{.number = "99999"}, "CON", {2026, 3, 4});
    }

    void assign(const Premploy& employee, const Arcustmr& client, const std::string& status, Date start)
    {
        add(prassign,
            {.emp_number = employee.emp_number, .number = client.number, .emp_status = status, .startdate = start});
    }
};

TEST_F(NewHireTest, OneLineForEachNewHireWhereTheLayoutPutsIt)
{
    // Both ends are included: CRUZ starts on the first day and DOE on the last.
    const auto hires = selectNewHires(db, {2026, 3, 2}, {2026, 3, 11});
    ASSERT_EQ(hires.size(), 2u);
    const std::vector<std::string> lines = recordsOf(newHireFile(db, hires, {2026, 3, 11}));
    ASSERT_EQ(lines.size(), 4u);

    const std::string& header = lines[0];
    EXPECT_EQ(header.size(), 801u);
    EXPECT_EQ(at(header, 1, 4), "H413");
    EXPECT_EQ(at(header, 5, 9), blanks(9));
    EXPECT_EQ(at(header, 14, 5), "W4 01");
    EXPECT_EQ(at(header, 19, 8), "20260311");
    EXPECT_EQ(at(header, 27, 6), "000001");
    EXPECT_EQ(at(header, 33, 769), blanks(769));

    const std::string& maria = lines[1];
    // Hire lines are one character longer than the header and the trailer, which have 801.
    EXPECT_EQ(maria.size(), 802u);
    EXPECT_EQ(at(maria, 1, 11), "W4900000010");
    EXPECT_EQ(at(maria, 12, 16), "MARIA" + blanks(11));
    EXPECT_EQ(at(maria, 28, 1), "L");
    EXPECT_EQ(at(maria, 29, 15), blanks(15));
    EXPECT_EQ(at(maria, 44, 30), "CRUZ" + blanks(26));
    EXPECT_EQ(at(maria, 74, 40), "5 ELM ST" + blanks(32));
    EXPECT_EQ(at(maria, 114, 80), blanks(80));
    EXPECT_EQ(at(maria, 194, 25), "DECATUR" + blanks(18));
    EXPECT_EQ(at(maria, 219, 12), " GA303014567");
    EXPECT_EQ(at(maria, 231, 42), blanks(42));
    EXPECT_EQ(at(maria, 273, 8), "19900305");
    // Start date and state both come from the assignment of the 2nd of March in Georgia, not from
    // the later one in Florida.
    EXPECT_EQ(at(maria, 281, 8), "20260302");
    EXPECT_EQ(at(maria, 289, 2), "GA");
    EXPECT_EQ(at(maria, 291, 9), "581234567");
    EXPECT_EQ(at(maria, 300, 12), "12345678    ");
    EXPECT_EQ(at(maria, 312, 45), "NORTH SIDE STAFFING" + blanks(26));
    EXPECT_EQ(at(maria, 357, 40), "100 PEACHTREE ST" + blanks(24));
    EXPECT_EQ(at(maria, 397, 40), "SUITE 4" + blanks(33));
    EXPECT_EQ(at(maria, 437, 40), blanks(40));
    EXPECT_EQ(at(maria, 477, 25), "ATLANTA" + blanks(18));
    EXPECT_EQ(at(maria, 502, 11), "GA303031111");
    EXPECT_EQ(at(maria, 513, 290), blanks(290));

    const std::string& john = lines[2];
    EXPECT_EQ(at(john, 12, 17), "JOHN" + blanks(13)); // one given name: no middle initial
    EXPECT_EQ(at(john, 44, 30), "DOE" + blanks(27));
    EXPECT_EQ(at(john, 273, 8), blanks(8)); // no date of birth
    EXPECT_EQ(at(john, 281, 10), "20260311FL");

    // The number after T4 counts every line of the file, header and trailer included: 1 + 2 + 1 =
    // 4.
    EXPECT_EQ(lines[3], "T4" + std::string("4") + blanks(10) + blanks(788));
}

TEST_F(NewHireTest, NoNewHiresGiveTheHeaderAndATrailerOfTwo)
{
    const std::vector<std::string> lines = recordsOf(newHireFile(db, {}, {2026, 3, 11}));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(at(lines[1], 1, 13), "T42          ");
}

TEST_F(NewHireTest, WithoutATrailerRowNothingIsMade)
{
    // The trailer is built from a row of this table, so without it the whole file is refused
    // rather than written without its end.
    db.from(gafooter).remove();
    try {
        newHireFile(db, {}, {2026, 3, 11});
        FAIL() << "a file without a trailer";
    } catch (const Refusal& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr("gafooter"));
    }
}

TEST_F(NewHireTest, TheListIsKeptOnTheWorkstation)
{
    TempFolder folder;
    EXPECT_FALSE(keptList(folder.path()));
    const auto hires = selectNewHires(db, {2026, 3, 2}, {2026, 3, 11});
    keepList(folder.path(), hires);
    const auto kept = keptList(folder.path());
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->size(), 2u);
    // Compared as finished lines, so whatever a line shows must survive being kept and read back.
    for (std::size_t hire = 0; hire < hires.size(); ++hire)
        EXPECT_EQ(newhire::newHireLine((*kept)[hire]), newhire::newHireLine(hires[hire]));
    // An empty list that was kept is still a list of size 0, unlike the folder at the start, which
    // had none.
    keepList(folder.path(), {});
    EXPECT_EQ(keptList(folder.path())->size(), 0u);
}

TEST(NewHireNames, SplitAsTheListHoldsThem)
{
    const auto split = [](const std::string& name) {
        const SplitName parts = splitName(name);
        return std::vector<std::string>{parts.fname, parts.mname, parts.lname};
    };
    // The middle name is reduced to its first letter, so the period is dropped.
    EXPECT_THAT(split("CRUZ, MARIA L."), ElementsAre("MARIA", "L", "CRUZ"));
    EXPECT_THAT(split("DOE, JOHN"), ElementsAre("JOHN", "", "DOE"));
    // Extra blanks between and after the names are skipped and do not count as an empty middle
    // name.
    EXPECT_THAT(split("DOE,  JOHN  PAUL "), ElementsAre("JOHN", "P", "DOE"));
    // Without a comma the whole name is taken as the last name.
    EXPECT_THAT(split("CHER"), ElementsAre("", "", "CHER"));
    // The first name is cut to 16 characters, the width of its field in the hire line.
    EXPECT_THAT(split("X, MAXIMILIANOALEXANDER"), ElementsAre("MAXIMILIANOALEXA", "", "X"));
}

} // namespace
} // namespace talvs::quarterly
