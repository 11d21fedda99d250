/*
 * Drives the worksheet page of the timecards screen by keyboard and mouse, as a clerk would. Most
 * tests generate a card each for Bob and Ann, key into them, and compare the page with the rows
 * stored in empltrns and, after validation, in postempt. A second database connection plays
 * another workstation where locks or later changes matter. The keyed order counts throughout:
 * leaving a field runs its rule, and leaving a card requires it to be valid.
 */
#include "cards_office.h"
#include "data/ledger.h"
#include "shell/screens/clients.h"
#include "shell/screens/joborders.h"
#include "timecards/generation.h"

namespace talvs::timecards {
namespace {

// Adds to the shared office a way to open the page on fresh cards and a way to read Bob's card
// from the table.
class WorksheetPageTest : public CardsOffice {
protected:
    /// Opens on Bob's generated card; Ann's follows.
    void openWorksheet()
    {
        Progress quiet;
        // The cards are generated directly, without the questions and the printing that the button
        // brings.
        getcards(db, {Payroll::Temporary, {weekEnding, checkDate}, today}, quiet);
        open(screens::vdocheck);
    }

    // Reads the row anew at each call, so a test sees what has been stored and not what the page
    // shows. It throws if Bob has no card.
    Empltrns bobsCard() const { return db.find(empltrns, &Empltrns::employee, bob.emp_number).value(); }
};

TEST_F(WorksheetPageTest, AWeekIsGeneratedKeyedAndPostedWithoutTheMouse)
{
    // The saved dates are blanked so that the run has to ask for both.
    savePayDates(db, {});
    open(screens::vdocheck);
    ui.keys("{Alt+G}");
    EXPECT_THAT(ui.answer("OK"), HasSubstr("this will erase previous unvalidated timecard entries?"));
    EXPECT_EQ(ui.title(), "Select Week Ending Date");
    ui.keys("{Enter}");
    EXPECT_EQ(ui.title(), "Select Check Date");
    ui.keys("{Enter}{Alt+S}");
    EXPECT_THAT(printed.of("wktimsh").text, HasSubstr("Week ending 03/08/2026"));
    EXPECT_THAT(printed.last().line("BROWN, BOB"), HasSubstr("12.00 18.00"));

    // The pages turn from where the cursor waits, in TRANSCODE.
    EXPECT_EQ(ui.focused(), "TRANSCODE");
    ui.keys("{Ctrl+Tab}");
    EXPECT_TRUE(ui.shows("Pay Calculator"));
    ui.keys("{Ctrl+Shift+Tab}");
    EXPECT_TRUE(ui.shows("Generate Time Sheet"));
    EXPECT_EQ(ui.focused(), "TRANSCODE");

    // R and 40 hours complete Bob's card, which makes it valid and so allows the copy. The copy
    // becomes his overtime line.
    ui.keys("r{Enter}40{Enter}{Alt+C}");
    ui.keys("ot{Enter}2.5{Enter}");
    ui.picture("worksheet");
    ui.keys("{Enter}");
    // Ann's card gets OPY from the two letters typed, then a pay and a bill rate. Leaving it, the
    // last of three, goes round to the first.
    ui.keys("op{Enter}25{Enter}75{Enter}{Enter}");
    EXPECT_TRUE(ui.shows("Card 1 of 3"));
    ui.keys("{Alt+V}");

    EXPECT_FALSE(db.from(empltrns).exists());
    EXPECT_THAT(valuesOf(postempt, &Postempt::transcode), ElementsAre("R", "OT", "OPY"));
    // OPY has no hours keyed; its unit of 1 comes from the code.
    EXPECT_THAT(valuesOf(postempt, &Postempt::units), ElementsAre(40, 2.5_d, 1));
    EXPECT_THAT(valuesOf(postempt, &Postempt::payrate), ElementsAre(12, 18, 25));
    EXPECT_THAT(valuesOf(postempt, &Postempt::billrate), ElementsAre(18, 27, 75));
    // Posting emptied the worksheet, so a move has nowhere to go and says so instead.
    ui.click("Next");
    EXPECT_EQ(ui.answer(), "There are no cards in this datafile!");
}

TEST_F(WorksheetPageTest, RatesMarkupsAndFlagsAreKeyedFromTheKeyboardToTheCent)
{
    // Worked by hand. Bob's card comes from ACME at 12.00 / 18.00, Ann's from ZENITH at 20.00 / 31.00.
    //   Bob   DT, 7.25 hours; pay rate keyed 12.35, then a markup of 33.5%: bill 12.35 x 1.335 = 16.48725 -> 16.49
    //         pay 12.35 x 2 = 24.70, bill 16.49 x 2 = 32.98; the markup shows 16.49 / 12.35 - 1 = 33.52%
    //   copy  OT, 2 hours: pay 12.35 x 1.5 = 18.525 -> 18.53; the bill rate is then keyed, 18.00, below the pay
    //         rate without a warning, since only the regular rates run the rule
    //   Ann   S, 8 hours at 20.00; the regular bill rate keyed 19.99 is below the pay and warns; with
    //         PAY - NO BILL ticked 19.98 does not
    //   posted   code  hours  pay    bill   | paid               billed
    //   Bob      DT    7.25   24.70  32.98  | 179.075 -> 179.08  239.105 -> 239.11
    //   copy     OT    2.00   18.53  18.00  |  37.06              36.00
    //   Ann      S     8.00   20.00  19.98  | 160.00             159.84, not billed
    openWorksheet();
    // The markup is keyed last because it works from the pay rate: keyed first, it would be
    // applied to the generated 12.00.
    ui.keys("dt{Enter}7.25{Enter}{Alt+P}12.35{Tab}{Alt+M}");
    EXPECT_EQ(ui.title(), "Enter Markup %");
    ui.keys("33.5{Enter}{Tab}");
    EXPECT_EQ(ui.text("Markup"), "33.52%");
    ui.keys("{Alt+C}ot{Enter}2{Enter}{Alt+U}");
    EXPECT_EQ(ui.focused(), "Line bill rate");
    ui.keys("18{Enter}{Enter}");
    EXPECT_EQ(ui.message().text, "");
    EXPECT_EQ(ui.text("Name of employee"), "ADAMS, ANN");

    ui.keys("s{Enter}8{Enter}{Alt+I}19.99{Enter}");
    EXPECT_EQ(ui.message().text, "Billrate is less than payrate - Pay No Bill is not active");
    EXPECT_EQ(ui.message().title, "Attention");
    // The pay-only mark is ticked before the new rate is keyed, since the rule runs as the rate is
    // left.
    ui.keys("{Enter}{Alt+O}{Alt+I}19.98{Enter}");
    EXPECT_EQ(ui.message().text, "");
    ui.keys("{Alt+V}"); // straight from the card in hand, which this window holds

    EXPECT_FALSE(db.from(empltrns).exists());
    const std::vector<Postempt> posted = db.from(postempt).all();
    ASSERT_EQ(posted.size(), 3U);
    // Gathers hours, rates and the two amounts of a posted line. The amounts are rounded to the
    // cent only after the multiplication, which the 7.25 hours bring out.
    const auto figures = [](const Postempt& line) {
        return std::vector{line.units, line.payrate, line.billrate, line.payAmount(), line.billAmount()};
    };
    EXPECT_THAT(valuesOf(postempt, &Postempt::transcode), ElementsAre("DT", "OT", "S"));
    EXPECT_THAT(figures(posted[0]), ElementsAre(7.25_d, 24.7_d, 32.98_d, 179.08_d, 239.11_d));
    EXPECT_THAT(figures(posted[1]), ElementsAre(2, 18.53_d, 18, 37.06_d, 36));
    EXPECT_THAT(figures(posted[2]), ElementsAre(8, 20, 19.98_d, 160, 159.84_d));
    EXPECT_THAT(valuesOf(postempt, &Postempt::pay_bill), ElementsAre(false, false, true));
}

// The markup box opens with the current markup in it. Confirming it unchanged must not recompute
// the bill rate from a figure that the box had to cut.
TEST_F(WorksheetPageTest, TheMarkupConfirmedAsItOpenedLeavesTheBillRate)
{
    // Markups that could not be typed: above 999, below 0, between 999 and 999.99.
    struct Case {
        Decimal pay, bill;
        std::string caption;
    };
    // The captions are bill / pay - 1, such as 15 / 20 - 1 = -25%. In the last case a markup cut
    // to 999% would turn 109.95 into 10 x 10.99 = 109.90.
    const Case cases[] = {{100, 5'000, "4900.00%"}, {20, 15, "-25.00%"}, {10, 109.95_d, "999.50%"}};
    Progress quiet;
    getcards(db, {Payroll::Temporary, {weekEnding, checkDate}, today}, quiet);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.caption);
        // Paid and not billed, so that a bill rate below the pay rate asks nothing.
        db.from(empltrns).update(
            {{&Empltrns::regrate, each.pay}, {&Empltrns::rbillrate, each.bill}, {&Empltrns::pay_bill, true}});
        // The screen is opened anew for each case, so that it loads the rates just written to the
        // table.
        open(screens::vdocheck);
        EXPECT_EQ(ui.text("Markup"), each.caption);
        ui.click("Markup");
        ui.keys("{Enter}");
        EXPECT_EQ(bobsCard().rbillrate, each.bill);
        EXPECT_EQ(ui.text("Markup"), each.caption);
        ui.close();
    }
}

TEST_F(WorksheetPageTest, ValidateAndProcessPostsNothingWhileACardIsHeldElsewhereAndEachCardOnce)
{
    Progress quiet;
    getcards(db, {Payroll::Temporary, {weekEnding, checkDate}, today}, quiet);
    // A code is all that the generated cards lack, so after this both are valid.
    db.from(empltrns).update({{&Empltrns::transcode, "R"}});
    const Database other = db.connect();
    open(screens::vdocheck);
    {
        // Ann's row is held by the other connection. Bob's is free, yet it must not be posted
        // alone. The lock ends with the block.
        const Lock keyedThere = other.lockRow(empltrns, db.find(empltrns, &Empltrns::employee, ann.emp_number)->rowId);
        ui.keys("{Alt+V}");
        EXPECT_EQ(ui.answer(), "Sorry record cannot be changed at this time");
        EXPECT_FALSE(db.from(postempt).exists());
    }
    ui.keys("{Alt+V}");
    // A second press finds no cards left, so each employee is posted once.
    ui.keys("{Alt+V}");
    EXPECT_THAT(valuesOf(postempt, &Postempt::employee), ElementsAre(bob.emp_number, ann.emp_number));
    EXPECT_FALSE(db.from(empltrns).exists());
}

// With no card on the page, one is built from nothing: employee through the locator, then card
// number, client, skill, code, hours and rates. The client's name and the ledger number come from
// the files, not from the keys.
TEST_F(WorksheetPageTest, ACardIsMadeByHandOnAnEmptyWorksheet)
{
    open(screens::vdocheck);
    EXPECT_FALSE(ui.isEnabled("NEXT CARD"));
    ui.keys("{Alt+B}{Ctrl+L}BR{Enter}");
    ui.keys("{Enter}77{Enter}10001{Enter}{Enter}CLER{Enter}{Alt+T}r{Enter}8{Enter}10{Enter}15{Enter}");
    const Empltrns card = bobsCard();
    EXPECT_THAT((std::vector{card.emplname, card.timecard, card.cname, card.lednum}),
                ElementsAre("BROWN, BOB", "77", "ACME TOOL & DIE", "8001"));
    EXPECT_THAT((std::vector{card.units, card.payrate, card.billrate}), ElementsAre(8, 10, 15));
    EXPECT_TRUE(ui.isTicked("Valid Record"));
    // 15 / 10 - 1 gives the 50%.
    EXPECT_EQ(ui.text("Markup"), "50.00%");
}

TEST_F(WorksheetPageTest, AnInvalidCardIsNeitherLeftNorCopied)
{
    openWorksheet();
    // A generated card has no code yet, so it is not valid and cannot be left by the button.
    ui.click("NEXT CARD");
    EXPECT_EQ(ui.answer(), "Not a valid record -- Use locator bar or complete transaction!");
    ui.choose("TRANSCODE", "R");
    ui.type("CUSTOMER #", "404");
    EXPECT_EQ(ui.answer(), "This customer was not found!");
    EXPECT_FALSE(ui.isTicked("Valid client"));
    ui.click("COPY CARD");
    EXPECT_EQ(ui.answer(), "Unable to copy transaction -- Record is not valid!");

    ui.click("Transaction Validity");
    // Employee, skill and code are on file; the client alone is not, and that is enough to fail
    // the record.
    EXPECT_THAT(ui.grid().row(0), ElementsAre("", "222222222", "BROWN, BOB", "Yes", "No", "Yes", "Yes", "No"));
    ui.picture("validity");
    // Picking a row in this window is a way off an invalid card, which the button refuses.
    ui.grid().click(1);
    ui.close();
    EXPECT_EQ(ui.text("Name of employee"), "ADAMS, ANN");
    ui.click("Del");
    ui.answer("OK");
    EXPECT_THAT(valuesOf(empltrns, &Empltrns::emplname), ElementsAre("BROWN, BOB"));
    // After Ann's card is deleted the page is back on Bob's, with the unknown client still stored
    // as it was keyed.
    EXPECT_EQ(ui.text("CUSTOMER #"), "404");
}

// While the bill rate is derived, its field is closed: 12 x 1.25 = 15 as the regular rate, times
// 1.5 for overtime, is 22.50. Ticking the box opens the field and moves the cursor there.
TEST_F(WorksheetPageTest, TheBillRateIsDerivedUntilItIsKeyed)
{
    openWorksheet();
    ui.choose("TRANSCODE", "OT");
    ui.click("Markup");
    ui.keys("25{Enter}");
    ui.keys("{Tab}");
    EXPECT_EQ(ui.text("Line bill rate"), "22.50");
    EXPECT_FALSE(ui.isEditable("Line bill rate"));

    ui.tick("Do not calculate billrate!");
    EXPECT_EQ(ui.focused(), "Line bill rate");
    ui.keys("17{Tab}");
    // The regular rate of 12 pays 18 on an overtime line, which is above the keyed 17 and warns.
    // The keyed rate is kept all the same.
    ui.type("PAYRATE/DED", "12");
    EXPECT_EQ(ui.answer(), "Billrate is less than payrate - Pay No Bill is not active");
    EXPECT_EQ(bobsCard().billrate, 17);
    ui.tick("PAY - NO BILL");
    // Now 13 x 1.5 = 19.50 is paid against 17 billed, but a line that is not billed raises no
    // warning.
    ui.type("PAYRATE/DED", "13");
    EXPECT_EQ(ui.message().text, "");
    EXPECT_EQ(bobsCard().payrate, 19.5_d);
}

// 32 posted hours and 8.5 on the card come to 40.5, half an hour above the weekly limit. The
// overtime view opens on OK and sums the worksheet's 8.5 alone.
TEST_F(WorksheetPageTest, TooManyRegularHoursOfferTheOvertimeView)
{
    addPostedTime(bobsWork, 32);
    openWorksheet();
    ui.keys("r{Enter}8.5{Tab}");
    EXPECT_EQ(ui.message().title, "Warning Employee Has Pay Frequency Of \"W\" and 40.50 Hours!");
    EXPECT_EQ(ui.message().preselected, 1);
    EXPECT_EQ(ui.answer("OK"), "Employee has 8.50 \"R\"  on Timecard Worksheet and 32.00 \"R\"  in Posted Timecards!");

    EXPECT_EQ(ui.text("UNITS"), "8.50");
    ui.grid().type(ui.grid().current(), "Code", "OT");
    ui.picture("overtime");
    ui.click("PRINT");
    ui.click("Screen");
    EXPECT_THAT(printed.of("showotdt").line("OT "), HasSubstr("8.50 12.00 18.00"));
    // The units go into the line as typed, and take what its HOURS take: no sign, at most 999.99.
    for (const auto& [typed, units] : {std::pair("-8", 8.0_d), {"12345", 123.0_d}, {"8.5", 8.5_d}}) {
        // A sign is dropped, and of 12345 the first three digits are kept, as the field has room
        // for three before the point.
        ui.grid().type(ui.grid().current(), "Units", typed);
        EXPECT_EQ(bobsCard().units, units) << typed;
    }
    ui.close();
    EXPECT_EQ(ui.text("TRANSCODE"), "OT");
    // Changing the code in the view does not run the rate rule. The line keeps its pay of 12,
    // where OT keyed on the card would have made it 18.
    EXPECT_EQ(bobsCard().payrate, 12);
}

TEST_F(WorksheetPageTest, TheOvertimeViewSumsTheRegularAndOvertimeHoursOfItsOwnTable)
{
    // By hand: Bob has 15 R hours posted, and on the worksheet 5 OT and 3 DT hours besides the card keyed with 30 R.
    // The warning counts R hours on both: 30 + 15 = 45 > 40. The view of the worksheet counts its R and OT: 35.
    addPostedTime(bobsWork, 15);
    Progress quiet;
    getcards(db, {Payroll::Temporary, {weekEnding, checkDate}, today}, quiet);
    // Adds a further line for Bob. The client name ZZZ sorts it behind ACME and ZENITH, so that
    // the page still opens on his generated card.
    const auto bobs = [this](const char* code, Decimal hours, const char* reference) {
        add(empltrns, {{.employee = bob.emp_number, .reference = reference, .transcode = code, .units = hours}},
            [](Empltrns& line) { line.cname = "ZZZ"; });
    };
    bobs("OT", 5, "EXTRA");
    bobs("DT", 3, "SUNDAY");
    open(screens::vdocheck);
    ui.keys("r{Enter}30{Tab}");
    EXPECT_EQ(ui.message().title, "Warning Employee Has Pay Frequency Of \"W\" and 45.00 Hours!");
    EXPECT_EQ(ui.answer("OK"), "Employee has 30.00 \"R\"  on Timecard Worksheet and 15.00 \"R\"  in Posted Timecards!");
    EXPECT_EQ(ui.text("UNITS"), "35.00");
    // The grid shows the double-time line too, while the printed list and its total leave it out:
    // 30 + 5 = 35.
    EXPECT_THAT(ui.grid().column("Reference"), testing::IsSupersetOf({"EXTRA", "SUNDAY"}));
    ui.click("PRINT");
    ui.click("Screen");
    EXPECT_THAT(printed.of("showotdt").line("EXTRA"), HasSubstr("OT 5.00"));
    EXPECT_THAT(printed.last().text, Not(HasSubstr("SUNDAY")));
    EXPECT_THAT(printed.last().line("Total"), HasSubstr("35.00"));
}

TEST_F(WorksheetPageTest, APickedJobOrderRefillsTheCardAndNoPickLeavesItAlone)
{
    standIn(screens::brwemp);
    standIn(screens::brwcli, Picked{acme.number, acme.name});
    openWorksheet();
    ui.keys("r{Enter}8{Enter}");
    const std::string before = dump(db);
    ui.rightClick("JOB ORDER");
    ui.picture("openings");
    ui.keys("{Escape}");
    ui.rightClick("EMPLOYEE #");
    ui.keys("NOBODY{Enter}");
    // The hours and code were stored before the dump, so any refill by the two abandoned searches
    // would show.
    EXPECT_EQ(dump(db), before);

    ui.rightClick("JOB ORDER");
    ui.pick(zenithOrder.jobno);
    const Empltrns card = bobsCard();
    // A picked job order starts the card afresh: client and rates come from it, and the code and
    // hours already keyed are cleared.
    EXPECT_THAT((std::vector{card.number, card.cname, card.tookit, card.transcode}),
                ElementsAre("10002", "ZENITH INSURANCE", "SUE", ""));
    EXPECT_THAT((std::vector{card.regrate, card.rbillrate, card.units}), ElementsAre(20, 31, 0));

    ui.rightClick("CUSTOMER #");
    ui.keys("ACME{Enter}");
    EXPECT_EQ(bobsCard().ledname, "SHOP");
    // A right click on this button empties the ledger account that came with the client.
    ui.rightClick("L");
    EXPECT_EQ(bobsCard().lednum, "");
}

TEST_F(WorksheetPageTest, AClientSearchThatFindsNoneKeepsTheCardsClientAndSaysSo)
{
    const auto& searched = standIn(screens::brwcli); // its list held only the empty row, which gives nothing
    openWorksheet();
    const std::string client = bobsCard().number;
    // A card without a client would make the last comparison pass for nothing.
    ASSERT_FALSE(client.empty());
    ui.rightClick("CUSTOMER #");
    ui.keys("zzz{Enter}");
    // The search receives the text in capitals although it was typed in small letters.
    EXPECT_THAT(searched, ElementsAre("ZZZ"));
    EXPECT_EQ(ui.message().title, "Error");
    EXPECT_EQ(ui.answer(), "This customer was not found!");
    EXPECT_EQ(bobsCard().number, client);
}

TEST_F(WorksheetPageTest, TheListsFillTheCardButNotWhenTheyAreMerelyClosed)
{
    openWorksheet();
    ui.keys("r{Enter}8{Enter}");
    // Each list is opened and closed without a choice. Were that taken for a pick, the card would
    // be refilled, and the hours and code checked below would be lost.
    for (const char* button : {"Locate employee", "Locate client", "Locate skill", "L"}) {
        ui.click(button);
        ui.close();
    }
    ui.rightClick("JOB ORDER");
    ui.close();
    EXPECT_EQ(bobsCard().units, 8);
    EXPECT_EQ(bobsCard().transcode + bobsCard().number + bobsCard().skillcode, "R10001CLER");

    ui.click("Locate client");
    ui.pick(zenith.name);
    EXPECT_EQ(bobsCard().cname, zenith.name);

    // The account is added while the page is open, and still appears, because the list is read
    // when it is opened.
    add(gl, {.glno = "8050", .name = "WAREHOUSE INCOME"});
    ui.click("L");
    ui.pick("WAREHOUSE INCOME");
    EXPECT_EQ(bobsCard().lednum + bobsCard().ledname, "8050WAREHOUSE INCOME");
}

// Bob's row disappears through another connection while the question is on screen. After the
// answer the page must not delete whichever card has moved into its place.
TEST_F(WorksheetPageTest, DelErasesNoOtherCardWhenItsOwnHasGoneMeanwhile)
{
    openWorksheet();
    ui.click("Del");
    db.connect().from(empltrns).where(&Empltrns::employee, bob.emp_number).remove();
    ui.poll();
    ui.answer("OK");
    ui.answer();
    EXPECT_THAT(valuesOf(empltrns, &Empltrns::employee), ElementsAre(ann.emp_number));
}

// Exactly 90 days from today is accepted and 91 is questioned, in either direction. On Cancel the
// field takes the cycle's own date: the week ending for one, the check date for the other.
TEST_F(WorksheetPageTest, AFarDateIsQuestionedAndFallsBackToTheCycles)
{
    openWorksheet();
    ui.type("BATCH DATE", (today - 90).text());
    ui.type("WK END DATE", (today + 91).text());
    EXPECT_EQ(ui.answer("Cancel"), "Date outside 90 day range: " + (today + 91).text());
    EXPECT_EQ(bobsCard().wkenddate, weekEnding);
    EXPECT_EQ(bobsCard().batchdate, today - 90);
    ui.type("BATCH DATE", (today - 91).text());
    ui.answer("Cancel");
    EXPECT_EQ(bobsCard().batchdate, checkDate);
}

// A far date that was confirmed stays accepted when the cursor passes through the other fields. A
// different far date is a new question, and refusing it brings back the cycle's date, not the one
// kept before.
TEST_F(WorksheetPageTest, AKeptFarDateIsNotQuestionedAgain)
{
    openWorksheet();
    const Date far = keepFarDate("BATCH DATE");
    keepFarDate("WK END DATE");
    EXPECT_EQ(bobsCard().batchdate, far);
    EXPECT_EQ(bobsCard().wkenddate, far);
    ui.type("WK END DATE", (today - 101).text());
    ui.answer("Cancel");
    EXPECT_EQ(bobsCard().wkenddate, weekEnding);
}

TEST_F(WorksheetPageTest, ALongTimecardNumberIsShownAndKeptWhole)
{
    openWorksheet();
    // Seven characters, one more than can be typed, are written straight to the table. Passing
    // through the field must not cut them, while typed text is cut to six.
    db.from(empltrns).update({{&Empltrns::timecard, "1225100"}});
    ui.poll();
    ui.click("TIME CARD #");
    ui.keys("{Tab}");
    EXPECT_EQ(ui.text("TIME CARD #"), "1225100");
    ui.type("TIME CARD #", "12345678");
    EXPECT_EQ(bobsCard().timecard, "123456");
}

TEST_F(WorksheetPageTest, FindAndTheTimeSheetFollowTheirOrders)
{
    openWorksheet();
    ui.keys("r{Enter}10{Enter}");
    ui.rightClick("Find");
    // This list goes by employee, so Ann comes first, although by client her card is the second.
    EXPECT_THAT(ui.grid().column("Employee"), ElementsAre("ADAMS, ANN", "BROWN, BOB"));
    ui.picture("find");
    ui.pick("ADAMS, ANN");
    EXPECT_TRUE(ui.shows("Card 2 of 2"));
    ui.click("Print Time Sheet");
    ui.click("Screen");
    // 10 hours at 12.00 and 18.00 give 120 paid and 180 billed.
    EXPECT_EQ(printed.of("wktimsh2").line("Total for ACME"), "Total for ACME TOOL & DIE 10.00 120.00 180.00");

    ui.choose("Sort By", "Employee Name");
    EXPECT_TRUE(ui.shows("Card 1 of 2"));
    // Ann's is the current card, and 999 is no employee on file. The sheet by employee then leaves
    // out her line, seen by the absence of her client ZENITH.
    ui.type("EMPLOYEE #", "999");
    ui.click("Print Time Sheet");
    ui.click("Screen");
    EXPECT_THAT(printed.of("wktimsh3").text, testing::AllOf(HasSubstr("BROWN, BOB"), Not(HasSubstr("ZENITH"))));
}

// A start 7 days after the week ending still gets a card and one of 8 days does not, so next
// week's starters have theirs in time. A finished assignment gets none.
TEST_F(WorksheetPageTest, NewTimecardsAreForThoseConfirmedByNextWeek)
{
    addAssignment(addEmployee("333333333", "SOON, SAL"), acmeOrder, [](Prassign& a) { a.startdate = weekEnding + 7; });
    addAssignment(addEmployee("444444444", "LATE, LEE"), acmeOrder, [](Prassign& a) { a.startdate = weekEnding + 8; });
    addAssignment(addEmployee("555555555", "DONE, DEE"), acmeOrder, [](Prassign& a) { a.emp_status = "FIN"; });
    open(screens::vdocheck);
    ui.click("Print TALVS Timecards");
    EXPECT_EQ(ui.answer("OK"), "Are your sure you want to print new timecards for all employees?");
    ui.close();
    ui.click("Screen");
    EXPECT_THAT(printed.of("assgtime").text,
                testing::AllOf(HasSubstr("ADAMS"), HasSubstr("SOON"), Not(HasSubstr("LATE")), Not(HasSubstr("DEE"))));
}

// The second connection shows what others would meet. Looking takes no lock, the first keying
// locks that one row, and moving on to the next card releases it.
TEST_F(WorksheetPageTest, ACardIsLockedWhileItIsKeyedButNotWhileItIsLookedAt)
{
    openWorksheet();
    const Database other = db.connect();
    EXPECT_THAT(other.rowsLockedElsewhere(empltrns), IsEmpty());
    ui.keys("r{Enter}8{Enter}");
    EXPECT_THAT(other.rowsLockedElsewhere(empltrns), ElementsAre(bobsCard().rowId));
    ui.keys("{Enter}");
    EXPECT_THAT(other.rowsLockedElsewhere(empltrns), IsEmpty());
}

TEST_F(WorksheetPageTest, RightsGuardTheSteps)
{
    const auto& orders = standIn(screens::joborder);
    revoke(Right::ViewStaff);
    revoke(Right::ValidateAndProcess);
    revoke(Right::PostedTimecards);
    // The page sets its buttons by the rights held as it opens, so the rights are revoked first.
    // The job order right is tested at the click instead, and there a later change counts.
    openWorksheet();
    EXPECT_FALSE(ui.isEnabled("Validate & Process"));
    EXPECT_FALSE(ui.isEnabled("Posted Timecards"));
    // A right click asks for the staff run, which needs the right to view staff.
    ui.rightClick("Generate Time Sheet");
    EXPECT_EQ(ui.answer(), "You are not authorized to run staff payroll");

    ui.click("JOB ORDER");
    revoke(Right::JobOrders);
    ui.click("JOB ORDER");
    expectNoAccess();
    // The first click went through before the right was revoked; the second added nothing.
    ASSERT_EQ(orders.size(), 1U);
    EXPECT_EQ(orders[0].jobno, acmeOrder.jobno);
}

// Only the week ending is saved, so the page must ask for the check date. Left unanswered, it
// becomes today, and the check number of the earlier cycle is cleared. Old payroll errors are
// removed as the page opens.
TEST_F(WorksheetPageTest, MissingDatesAreAskedForAndAStaleCopyPutsNothingBack)
{
    savePayDates(db, {weekEnding, {}});
    db.set(ckdate::cc_cknum, "1001");
    add(payerr, {.error = "OLD"});
    open(screens::vdocheck);
    EXPECT_FALSE(db.from(payerr).exists());
    ui.click("Print Blank Worksheet");
    ui.close();
    ui.close();
    ui.click("Cancel");
    EXPECT_EQ(savedPayDates(db).checkDate, today);
    EXPECT_EQ(db.get(ckdate::cc_cknum), "");

    const Database other = db.connect();
    // Another workstation moves to the next week while this page still holds the earlier dates.
    // Closing the page must not write them back over the newer ones.
    savePayDates(other, {weekEnding + 7, checkDate + 7});
    other.set(ckdate::cc_cknum, "2001");
    ui.close();
    EXPECT_EQ(savedPayDates(db).weekEnding, weekEnding + 7);
    EXPECT_EQ(db.get(ckdate::cc_cknum), "2001");
}

} // namespace
} // namespace talvs::timecards
