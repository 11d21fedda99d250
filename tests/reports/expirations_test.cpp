#include "data/company.h"
#include "data/employees.h"
#include "reports/expirations.h"
#include "reports_office.h"

// The drug screen and police check expirations, worked by hand over the three checks.
namespace talvs::reports {
namespace {

TEST(Expiry, ACheckRunsOutTheDayAfterItsLastValidDay)
{
    const Date first{2026, 3, 1};
    struct Case {
        Date checked;
        int days;
        Date asOf;
        bool blanks;
        bool expected;
    };
    for (const Case& test : std::vector<Case>{
             {first, 10, {2026, 3, 11}, false, false}, // the last valid day is the as-of date itself
             {first, 10, {2026, 3, 12}, false, true},
             {first, 10, {2026, 3, 10}, true, false},
             {first, 0, {2026, 3, 2}, false, true}, // valid 0 days: any check dated before the as-of date
             {first, 0, first, false, false},
             {{}, 10, {2026, 3, 12}, false, false}, // a blank date counts only when blanks are included
             {{}, 10, {2026, 3, 12}, true, true},
         })
        EXPECT_EQ(expired(test.checked, test.days, test.asOf, test.blanks), test.expected)
            << test.checked.text() << " + " << test.days << " as of " << test.asOf.text();
}

class Expirations : public ReportsOffice {
protected:
    void SetUp() override
    {
        changeCompany([](Prclient& company) { company.ds = 10, company.lp = 0, company.sp = 30; });
        checks(ann, {2026, 3, 1}, {2026, 3, 10}, {2026, 2, 1});
        checks(bob, {2026, 3, 2}, {2026, 3, 11}, {});
        checks(cal, {}, {}, {});
    }
    void checks(const Premploy& employee, Date ds, Date lp, Date sp)
    {
        Premplo2 second = db.from(premplo2).where(&Premplo2::emp_number, employee.emp_number).first().value();
        second.ds = ds, second.lp = lp, second.sp = sp;
        db.update(premplo2, second);
    }
    std::vector<std::string> listed(const ExpiryCriteria& criteria)
    {
        std::vector<std::string> names;
        for (const Drugscreen& row : expiredChecks(db, criteria))
            names.push_back(row.emp_name);
        return names;
    }
    ExpiryCriteria asOf(Date drug, Date local, Date state, std::array<bool, 3> blanks = {})
    {
        return {.asOf = {drug, local, state}, .blanks = blanks, .daysValid = {10, 0, 30}};
    }

    Premploy cal = addEmployee("100000003", "CARTER, CAL", [](Premploy& e) { e.emp_status = "CON"; });
};

TEST_F(Expirations, EachAsOfDateAppliesOnlyToItsOwnCheck)
{
    // Drug screens: ANN's 3/1 + 10 = 3/11, BOB's 3/12. Local (0 days): ANN 3/10, BOB 3/11.
    // State (30 days): ANN's 2/1 + 30 = 3/3; BOB has none.
    EXPECT_THAT(listed(asOf({2026, 3, 11}, {2026, 3, 10}, {2026, 3, 3})), IsEmpty());
    EXPECT_THAT(listed(asOf({2026, 3, 12}, {2026, 3, 10}, {2026, 3, 3})), ElementsAre("ADAMS, ANN"));
    EXPECT_THAT(listed(asOf({2026, 3, 11}, {2026, 3, 12}, {2026, 3, 3})), ElementsAre("ADAMS, ANN", "BAKER, BOB"));
    EXPECT_THAT(listed(asOf({2026, 3, 11}, {2026, 3, 10}, {2026, 3, 4})), ElementsAre("ADAMS, ANN"));
    // Two or three checks expired: listed once.
    EXPECT_THAT(listed(asOf({2026, 4, 1}, {2026, 4, 1}, {2026, 4, 1})), ElementsAre("ADAMS, ANN", "BAKER, BOB"));
    // Blank dates: BOB's state check and all of CAL's.
    EXPECT_THAT(listed(asOf({2026, 3, 11}, {2026, 3, 10}, {2026, 3, 3}, {false, false, true})),
                ElementsAre("BAKER, BOB", "CARTER, CAL"));
    EXPECT_THAT(listed(asOf({2026, 3, 11}, {2026, 3, 10}, {2026, 3, 3}, {true, false, false})),
                ElementsAre("CARTER, CAL"));
}

TEST_F(Expirations, TheScreenFiltersByItsOwnRememberedStatuses)
{
    open(screens::drugdate);
    EXPECT_EQ(ui.title(), "Drug Screen / Local & State Police Expiration Dates");
    EXPECT_EQ(ui.text("Drug Screen Date"), today.text());
    EXPECT_FALSE(ui.isTicked(Called("Include Blank Dates", 1)));
    ui.picture("drugdate");
    ui.type("Local Police Check Date", "03/12/2026");
    ui.tick(Called("Include Blank Dates", 3));
    ui.click("Print Report");
    EXPECT_EQ(ui.title(), "Employee Status ");
    EXPECT_TRUE(ui.isTicked("AVL")) << "only AVL until a choice is saved";
    EXPECT_FALSE(ui.isTicked("CON"));
    ui.close();
    onScreen();
    const PrintCapture::Printout& available = printed.of("drugscreen");
    // ANN: local 3/10 + 0 < 3/12; BOB: local 3/11 < 3/12 and no state check; CAL (CON) left out by status.
    EXPECT_EQ(available.line("ADAMS"), "100000001 ADAMS, ANN AVL 03/01/2026 03/11/2026 03/10/2026 03/10/2026 "
                                       "02/01/2026 03/03/2026");
    EXPECT_THAT(available.text, AllOf(HasSubstr("BAKER, BOB"), Not(HasSubstr("CARTER"))));
    EXPECT_THAT(available.text, HasSubstr("Local police checks valid 0 days, as of 03/12/2026"));

    // The screen stays open; with every box unticked every listed employee prints.
    ui.click("Print Report");
    ui.tick("AVL", false);
    ui.close();
    onScreen();
    EXPECT_THAT(printed.of("drugscreen").text, AllOf(HasSubstr("BAKER, BOB"), HasSubstr("CARTER, CAL")));
    EXPECT_EQ(station.home.readSetting("getdrugstacode")->text(), "");
    ui.close();
}

} // namespace
} // namespace talvs::reports
