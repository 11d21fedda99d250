/*
 * Checks the new hire list from its text helpers up to the printed page. The first test calls the
 * date, ZIP and name helpers directly. The fixture gives the company, one client and one employee
 * known values, and the other tests add assignments through it. One of them reads the rows from
 * newHires and the other goes through the screen, so a failure there alone points to the form or
 * the layout.
 */
#include "data/assignments.h"
#include "data/company.h"
#include "reports/new_hires.h"
#include "reports_office.h"

// The new hire list: each employee's earliest qualifying assignment of the period, in the columns of a new-hire
// record.
namespace talvs::reports {
namespace {

TEST(NewHireColumns, DatesZipsAndNames)
{
    EXPECT_EQ(digitsOf({1990, 3, 15}), "19900315");
    EXPECT_EQ(digitsOf({1985, 1, 5}), "19850105");
    // An empty date gives empty text, not zeros.
    EXPECT_EQ(digitsOf({}), "");
    EXPECT_EQ(zipDigits("19064-1234"), "190641234");
    EXPECT_EQ(zipDigits("190641234"), "190641234") << "nine digits without the dash keep the sixth";
    // A short ZIP is filled with blanks to nine characters, so the column keeps its width.
    EXPECT_EQ(zipDigits("19064"), "19064    ");
    EXPECT_EQ(zipDigits(""), "         ");
    // The separator is the sixth character, however many bytes it or a letter before it takes.
    EXPECT_EQ(zipDigits("12345\u20136789"), "123456789");
    EXPECT_EQ(zipDigits("12345\u00A06789"), "123456789");
    EXPECT_EQ(zipDigits("\u00C92345-6789"), "\u00C923456789");
    EXPECT_EQ(zipDigits("\U0001D54C2345-6789"), "\U0001D54C23456789");
    EXPECT_EQ(zipDigits("\U0001D54C23456789"), "\U0001D54C23456789");

    struct Case {
        const char* name;
        const char* first;
        const char* middle;
        const char* last;
    };
    // A name splits at its comma, with or without blanks after it. The first name is cut to 16
    // characters and the middle name to one, so BARTHOLOMEWSON-SMITHERS ends after its first S.
    // Without a comma the whole text is the last name.
    for (const Case& test :
         std::vector<Case>{{"SMITH, JOHN Q.", "JOHN", "Q", "SMITH"},
                           {"SMITH,  MARY", "MARY", "", "SMITH"},
                           {"VAN DYKE,ANNA   MAE", "ANNA", "M", "VAN DYKE"},
                           {"CHER", "", "", "CHER"},
                           {"LONGFELLOW, BARTHOLOMEWSON-SMITHERS J", "BARTHOLOMEWSON-S", "J", "LONGFELLOW"},
                           // Cut by characters: an accent is one of them, and no letter is cut in half.
                           {"N\u00DA\u00D1EZ, \u00C9L\u00C9ONORE-ANTOINETTE \u00C9DOUARD", "\u00C9L\u00C9ONORE-ANTOINE",
                            "\u00C9", "N\u00DA\u00D1EZ"}}) {
        NewHire row;
        row.emp_name = test.name;
        splitNewHireName(row);
        EXPECT_EQ(row.fname, test.first) << test.name;
        EXPECT_EQ(row.mname, test.middle) << test.name;
        EXPECT_EQ(row.lname, test.last) << test.name;
    }
}

class NewHires : public ReportsOffice {
protected:
    void SetUp() override
    {
        changeCompany([](Prclient& company) {
            company.clt_fid = "23-1234567";
            company.clt_sid = "123-456-789";
            company.l_name = "NORTH SIDE STAFFING";
            company.l_addr = "410 MARKET STREET";
            company.l_addr2 = "SUITE 2";
            company.l_city = "SPRINGFIELD";
            company.l_state = "PA";
            company.l_zip = "19064-0410";
        });
        // Gives the client a state other than the company's PA, so the test can tell which of the
        // two a row shows.
        change(arcustmr, bolt, [](Arcustmr& client) { client.state = "DE"; });
        change(premploy, ann, [](Premploy& e) { e.emp_birth = {1990, 3, 15}, e.emp_zip = "190641234"; });
    }
    // Adds an assignment that differs from the fixture's usual one only in start date and status,
    // the two values that decide whether it qualifies.
    Prassign hired(const Premploy& employee, const Joborder& order, Date start, const char* status)
    {
        return addAssignment(employee, order, [&](Prassign& assignment) {
            assignment.startdate = start;
            assignment.emp_status = status;
        });
    }
};

TEST_F(NewHires, EachEmployeeOnceWithTheEarliestQualifyingAssignment)
{
    const DateRange week{today - 6, today};
    hired(ann, acmeOrder, today - 30, "CON"); // before the range: not compared with
    hired(ann, boltOrder, today - 2, "FIN");  // the earliest in the range
    hired(ann, acmeOrder, today - 1, "CON");
    hired(bob, acmeOrder, today - 6, "ACC"); // never counts
    hired(bob, boltOrder, today, "T/H");     // on the last day
    hired(bob, acmeOrder, today, "CON");     // the same day, stored later
    int next = 1;
    // Each of these employees has one assignment, inside the range. If one of the six statuses
    // began to count, the list would grow past three rows.
    for (const char* status : {"INT", "LPM", "PEN", "AVL", "REJ", "INA"})
        hired(addEmployee("20000000" + std::to_string(next++), "ZED, ZOE"), acmeOrder, today - 3, status);
    Premploy gone = addEmployee("300000001", "GONE, GUS");
    hired(gone, acmeOrder, today - 6, "NER"); // on the first day
    Premploy lost = addEmployee("300000002", "LOST, LEO");
    Prassign lostAssignment = hired(lost, acmeOrder, today - 3, "CON");
    // The assignment itself would qualify by date and status; only the client number that matches
    // no client keeps it out.
    change(prassign, lostAssignment, [](Prassign& assignment) { assignment.number = "99999"; }); // no such client

    const std::vector<NewHire> rows = newHires(db, week);
    // Ann, Bob and Gus remain. The six named ZED and the one whose client is not found are left
    // out.
    ASSERT_EQ(rows.size(), 3U);
    const NewHire& annie = rows[0];
    EXPECT_EQ(annie.emp_name, "ADAMS, ANN");
    EXPECT_EQ(annie.startdate, today - 2);
    EXPECT_EQ(annie.emp_status, "FIN");
    // The work state comes from the client of the chosen assignment, here bolt.
    EXPECT_EQ(annie.wstate, "DE");
    EXPECT_EQ(annie.dob, "19900315");
    // The start date written as digits: two days before the office's today, which is therefore 11
    // March 2026.
    EXPECT_EQ(annie.doh, "20260309");
    EXPECT_EQ(annie.zip, "190641234");
    EXPECT_EQ(annie.fname, "ANN");
    EXPECT_EQ(annie.lname, "ADAMS");
    EXPECT_EQ(annie.rectype, "02");
    EXPECT_EQ(annie.fein, "231234567");
    EXPECT_EQ(annie.sein, "123456789");
    EXPECT_EQ(annie.ename, "NORTH SIDE STAFFING");
    EXPECT_EQ(annie.eaddr2, "SUITE 2");
    EXPECT_EQ(annie.eaddr3, "");
    // The company's 19064-0410 is split into its two parts, while the employee's ZIP stays in one
    // column.
    EXPECT_EQ(annie.ezip1, "19064");
    EXPECT_EQ(annie.ezip2, "0410");
    EXPECT_EQ(annie.ecfname, "");
    EXPECT_EQ(rows[1].emp_name, "BAKER, BOB");
    EXPECT_EQ(rows[1].emp_status, "T/H") << "of two on one day, the one stored first";
    EXPECT_EQ(rows[1].wstate, "DE");
    // Bob has no birth date on file, so the column is empty.
    EXPECT_EQ(rows[1].dob, "");
    EXPECT_EQ(rows[1].zip, "19064    ");
    EXPECT_EQ(rows[2].emp_name, "GONE, GUS");
    EXPECT_EQ(rows[2].emp_status, "NER");
}

TEST_F(NewHires, TheScreenPrintsTheListAndCloses)
{
    // A ZIP's separator may be an en dash or a no-break space, and a letter before it an accent.
    change(premploy, ann, [](Premploy& e) { e.emp_zip = "12345\u20136789"; });
    changeCompany([](Prclient& company) { company.l_zip = "\u00C92345\u00A06789"; });
    hired(ann, boltOrder, today - 2, "CON");
    open(screens::getesda);
    EXPECT_EQ(ui.title(), "Employee New Hire List");
    // The window opens with the last seven days, today included, before anything is typed.
    EXPECT_EQ(ui.text("From"), (today - 6).text());
    EXPECT_EQ(ui.text("To"), today.text());
    ui.picture("getesda");
    ui.click("Print Report");
    onScreen();
    EXPECT_FALSE(ui.window());
    const PrintCapture::Printout& list = printed.of("lastempl");
    EXPECT_EQ(list.line("ADAMS"), "ADAMS ANN 100-00-0001 12 ELM STREET 19900315 20260309 CON DE FDSW");
    EXPECT_THAT(list.text, AllOf(HasSubstr("FEIN 231234567"), HasSubstr("New hires: 1")));
    // The employee's ZIP prints as nine digits in a row, the company's as two parts with a blank
    // between them.
    EXPECT_THAT(list.text, AllOf(HasSubstr(" 123456789"), HasSubstr("PA \u00C92345 6789")));
    // The range used for the list is left on the station as its report dates.
    EXPECT_EQ(station.reportDates, (DateRange{today - 6, today}));
}

} // namespace
} // namespace talvs::reports
