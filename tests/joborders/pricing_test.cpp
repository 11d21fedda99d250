/*
 * Checks how pay, bill and markup pass between an order or client, its window of default rates and
 * the margin worksheet opened from there. Closing the worksheet hands its result back to the
 * defaults, and from there it reaches the order's own rates. Rates are therefore compared on
 * screen while the windows are open and in the stored rows after they close. Looking without
 * typing must leave the stored figures alone, even where rounding shows something else.
 */
#include "joborders/orders_office.h"
#include "platform/forms/kit.h"
#include "shell/screens/documents.h"

namespace talvs::joborders {
namespace {

class Pricing : public OrdersOffice {
protected:
    const Called worksheet = "GM/GP WORKSHEET";
};

/// Stands in for the client form, whose current client the defaults window follows.
struct ClientList : Form {
    explicit ClientList(const Database& db) : Form(db, "Clients") { setContents(Navigator{clients}); }

    // Initialised before the constructor's body runs, so the navigator gets a finished cursor.
    // Tests hand its address to the defaults window, so this form has to stay open as long as that
    // window uses it.
    Cursor<Arcustmr> clients{*this, arcustmr};
};

TEST_F(Pricing, AMereLookChangesNoRateOfAnOrder)
{
    const Joborder order = addJobOrder(acme, [](Joborder& row) { row.defamark = 40; });
    openOrders();
    ui.rightClick("Markup");
    EXPECT_EQ(ui.text("Default Pay Rate"), "12.00");
    ui.click(worksheet);
    EXPECT_EQ(ui.text("Markup %"), "");
    EXPECT_EQ(ui.text("Hours"), "40.00");
    ui.close();
    ui.close();

    const Joborder now = stored(joborder, order);
    EXPECT_EQ(std::tie(now.payrate, now.billrate, now.defamark, now.defamark0), std::tuple(12, 18, 40, 40));
}

TEST_F(Pricing, TheWorksheetsMarkupReachesTheActiveSetAndTheOrder)
{
    // Leaves a 10% tax as the one cost on top of pay, so an hour paid at 10 costs 11.
    changeCompany([](Prclient& company) { company.clover = 0, company.cltaxes = 0.1_d, company.cldoll = 0; });
    const Joborder order = addJobOrder(acme, [](Joborder& row) { row.esthrs = 32.5_d; });
    openOrders();
    ui.rightClick("Markup");
    ui.type("2nd Shift Pay Rate", "10");
    // Makes the second set the active one, which the worksheet then works on.
    ui.click("2");
    // A markup's mask holds three whole digits and no sign: -5 is taken as 5.
    ui.type("2nd Shift Markup %", "1234.5");
    EXPECT_EQ(ui.text("2nd Shift Markup %"), "123.50");
    ui.type("2nd Shift Markup %", "-5");
    ui.picture("gmworkjob");
    ui.click(worksheet);

    EXPECT_EQ(ui.text("Bill Rate"), "10.50");
    EXPECT_EQ(ui.text("Skillcode Text"), "GENERAL CLERICAL");
    // Each hour bills 10.50 against a cost of 11.00, and -0.50 x 32.5 hours = -16.25.
    EXPECT_EQ(ui.text("PROFIT"), "(16.25)");
    ui.picture("gmcalc");
    ui.click("GM/GP %");
    ui.keys("-50{Enter}");
    // A refused percentage leaves the bill rate alone, so the next entry starts from the same
    // figures.
    EXPECT_THAT(ui.answer(), HasSubstr("The bill rate has not been changed"));
    ui.click("GM/GP %");
    ui.keys("10{Enter}");
    // 10% on the cost of 11.00 bills 12.10, which is 21% over the pay of 10.
    EXPECT_EQ(ui.text("Markup %"), "21.00%");
    ui.click("Print");
    ui.click("Screen");
    // 12.10 x 32.5 hours = 393.25.
    EXPECT_THAT(printed.of("gmcalc").text, HasSubstr("393.25"));
    ui.close();
    ui.close();

    const Joborder now = stored(joborder, order);
    EXPECT_EQ(std::tie(now.defaone, now.defamark2, now.defamark, now.payrate, now.billrate),
              std::tuple("2", 21, 21, 10, 12.1_d));
    EXPECT_EQ(ui.text("Bill"), "12.10");
}

TEST_F(Pricing, AWorksheetLeftAsItOpenedLeavesTheStoredMarkup)
{
    // The worksheet bills pay x (1 + markup / 100) in cents and shows the markup of that: 7.00 at 0.07% bills 7.0049,
    // which shows as 7.00, no markup at all. -25 and 999.5 are markups that the prompt would not take if typed.
    struct Case {
        Decimal pay, markup, bill;
        std::string caption;
    };
    const Case cases[] = {{20, -25, 15, "-25.00%"}, {10, 999.5_d, 109.95_d, "999.50%"}, {7, 0.07_d, 7, "0.00%"}};
    const Joborder order = addJobOrder(acme);
    for (const Case& each : cases) {
        for (const bool confirmsTheMarkup : {false, true}) {
            SCOPED_TRACE(each.caption + (confirmsTheMarkup ? ", the markup prompt confirmed" : ""));
            // Every pass sets all the rates again, so a change made by one cannot hide in the
            // next.
            db.from(joborder).update({{&Joborder::payrate, each.pay},
                                      {&Joborder::billrate, each.bill},
                                      {&Joborder::defaone, "D"},
                                      {&Joborder::defapay, each.pay},
                                      {&Joborder::defapay0, each.pay},
                                      {&Joborder::defamark, each.markup},
                                      {&Joborder::defamark0, each.markup}});
            openOrders();
            ui.rightClick("Markup");
            ui.click(worksheet);
            EXPECT_EQ(ui.text("Bill Rate"), each.bill.grouped());
            if (confirmsTheMarkup) {
                // Confirming the prompt untouched must act like not opening it, even for a markup
                // it would refuse if typed.
                ui.click("Markup %");
                ui.keys("{Enter}");
                EXPECT_EQ(ui.text("Bill Rate"), each.bill.grouped());
            }
            EXPECT_EQ(ui.text("Markup %"), each.caption);
            ui.close();
            ui.close();

            // The worksheet and the defaults window are closed by now and have written what they
            // would; the order form is still open.
            const Joborder now = stored(joborder, order);
            EXPECT_EQ(std::tie(now.defamark, now.defamark0, now.payrate, now.billrate),
                      std::tie(each.markup, each.markup, each.pay, each.bill));
            ui.close();
        }
    }
}

TEST_F(Pricing, ARateTypedToZeroInTheWorksheetLeavesAMarkupOfZero)
{
    // A rate not above zero leaves no markup to show, and its value is 0: what the clerk typed is handed back so.
    const Joborder order = addJobOrder(acme, [](Joborder& row) { row.defapay = 20, row.defaone = "D"; });
    db.from(joborder).update({{&Joborder::defamark, 40}, {&Joborder::defamark0, 40}});
    openOrders();
    ui.rightClick("Markup");
    ui.click(worksheet);
    // The worksheet starts from a real markup, so the zeros stored at the end come from the typed
    // rate.
    EXPECT_EQ(ui.text("Markup %"), "40.00%");
    ui.type("Bill Rate", "0");
    EXPECT_EQ(ui.text("Markup %"), "");
    ui.close();
    const Joborder now = stored(joborder, order);
    EXPECT_EQ(std::tie(now.defamark, now.defamark0), std::tuple(0, 0));
    ui.close();
}

TEST_F(Pricing, AClientsDefaultsFollowTheClientForm)
{
    const Arcustmr beta = addClient("10002", "BETA", [](Arcustmr& client) { client.defapay = 20; });
    const auto& merges = standIn(screens::clidocs);
    // The window gets the client list's cursor as well as the number, so it can follow when the
    // list moves.
    open(screens::gmwork, {"10001", &ui.open<ClientList>(db).clients});
    EXPECT_EQ(stored(arcustmr, acme).defamark0, 45.55_d);
    ui.rightClick(worksheet);
    EXPECT_THAT(merges, ElementsAre(Picked{"10001", "ACME TOOL"}));

    ui.click(worksheet);
    ui.type("Bill Rate", "200");
    ui.close();
    // 200 / 10 - 1 = 1900%, too much for a markup, so closing the worksheet reports it.
    EXPECT_THAT(ui.answer(), HasSubstr("1900.00% is more than 999.99%"));

    ui.click(worksheet);
    ui.type("Bill Rate", "13");
    ui.toWindow("Clients");
    // The list moves to BETA while the worksheet still holds ACME's figures. On closing, 13 / 10
    // gives 30%, which must go to ACME, although the window behind already shows BETA's pay of 20.
    ui.click("Next");
    ui.toWindow("Calculate Projected Margin");
    ui.close();
    EXPECT_EQ(ui.text("Active Pay Rate"), "20.00");
    EXPECT_EQ(stored(arcustmr, acme).defamark1, 30);
    EXPECT_EQ(stored(arcustmr, beta).defamark, beta.defamark);
}

TEST_F(Pricing, TheClientsMergeBehindTheWorksheetNeedsTheMailMergeRight)
{
    const auto& merges = standIn(screens::clidocs);
    revoke(Right::ClientMailMerge);
    open(screens::gmwork, {"10001", &ui.open<ClientList>(db).clients});
    ui.rightClick(worksheet);
    expectNoAccess();
    EXPECT_THAT(merges, testing::IsEmpty());
}

} // namespace
} // namespace talvs::joborders
