/*
 * Checks the three payee lists of the payled screen in one test that loops over kinds. Each pass
 * adds a payee with an invoice of 15 and a second payee of the same kind, opens the screen at that
 * kind's page, types into the first payee's cells and compares the stored rows with what was
 * typed. The passes share one database, so the payees added must differ in number and name from
 * pass to pass.
 */
#include "checkrun/forms/screens.h"
#include "data/payables.h"
#include "shell/screens/checkrun.h"
#include "support/office.h"

namespace talvs::checkrun {
namespace {

/// The payee lists of the payroll ledger screen, each over one payee of its kind with a charge of 15.00.
class PayLedgerPayees : public OfficeTest {
protected:
    PayLedgerPayees() : OfficeTest(registerScreens) {}

    struct Kind {
        const char* page;
        const char* code;
        std::string number; // of the payee whose cells are typed into
    };
    const std::vector<Kind> kinds{{"State Accounts Payable", payeekind::state, "2000000001"},
                                  {"Local Accounts Payable", payeekind::local, "2000000002"},
                                  {"Unemployment Payable", payeekind::unemployment, "2000000003"}};
};

TEST_F(PayLedgerPayees, TheNumberIsShownOnlyAndANameOfAnotherPayeeIsRefused)
{
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.page);
        const std::string code = kind.code;
        const Apcustmr payee =
            add(apcustmr, {.number = kind.number, .name = "REVENUE " + code, .code = code, .taxcode = "IL"});
        add(aptrans, {.number = payee.number, .transcode = apcode::invoice, .amount = 15});
        // The other payee's number is the kind's with its first digit replaced: 2000000001 gives
        // 3000000001.
        const Apcustmr other = add(
            apcustmr, {.number = "3" + kind.number.substr(1), .name = "ZENITH " + code, .code = code, .taxcode = "IN"});
        open(screens::payled);
        ui.page(kind.page);
        const int row = ui.grid().rowOf("REVENUE " + code);
        EXPECT_FALSE(ui.grid().isEditable(row, "Number"));
        ui.grid().click(row, "Number");
        // Keys typed at the number cell must open no editor, so the payee keeps its number and,
        // with it, the balance of 15.
        ui.keys(other.number + "{Enter}9999999999{Tab}");
        EXPECT_FALSE(ui.grid().isOpen());
        EXPECT_EQ(stored(apcustmr, payee).number, payee.number);
        EXPECT_EQ(payeeBalance(db, payee.number), 15);

        // Another payee's name, of this kind or of another, in any case and after blanks
        for (const std::string& name : {"ZENITH " + code, std::string("  us treasury - fica")}) {
            ui.grid().type(row, "Name", name);
            const Message said = ui.message();
            EXPECT_EQ(std::pair(said.text, said.title), std::pair(std::string("This name is already in the system!"),
                                                                  std::string("Use A Unique payable Name")));
            ui.answer();
            EXPECT_TRUE(ui.grid().isOpen());
            // A refused name leaves the cell open; Escape gives the typing up, so that the next
            // name starts afresh.
            ui.keys("{Escape}");
            EXPECT_EQ(stored(apcustmr, payee).name, "REVENUE " + code);
        }
        EXPECT_EQ(stored(apcustmr, other).name, "ZENITH " + code);

        ui.grid().type(row, "Name", "illinois " + code);
        EXPECT_EQ(ui.message().text, "");
        // The row is looked up by its new name, since the change just made took the old one out of
        // the list.
        ui.grid().type(ui.grid().rowOf("ILLINOIS " + code), "State", "wi");
        const Apcustmr now = stored(apcustmr, payee);
        EXPECT_EQ(std::pair(std::string(now.name), std::string(now.taxcode)),
                  std::pair("ILLINOIS " + code, std::string("WI")));
        EXPECT_EQ(now.number, payee.number);
        ui.close();
    }
}

} // namespace
} // namespace talvs::checkrun
