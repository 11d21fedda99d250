/*
 * Takes payables checks from invoice selection to history on the fixture's database. An
 * InvoiceSelection gathers a payee's transactions by invoice, writeCheck or queueAutomaticPayments
 * puts a row into acccheck, ApCheckPrint stamps it with a number and date, and postPrintedChecks
 * turns printed rows into aptrans payments and apsnpsht history and takes them off the queue. Some
 * tests walk that whole path, while others plant a row with printit already set and start at
 * posting. The expected sums build on ACME SUPPLY owing 900.00 (400.00, 200.00 and 300.00 on
 * invoices 17, 18 and 19) and on a bank account that starts at 5000.00.
 */
#include "data/deductions.h"
#include "payables/check_queue.h"
#include "payables/invoice_selection.h"
#include "payables_test.h"
#include "platform/store/query.h"
#include "support/child_process.h"

#include <list>

namespace talvs::payables {
namespace {

/// The checks written for ACME SUPPLY's invoices.
class CheckQueue : public AcmeOwes {
protected:
    // Looks the payee up by number among those that checkPayees offers, because writeCheck takes a
    // CheckPayee and not the bare payee record. A payee that isn't offered fails the test without
    // stopping it, and the empty CheckPayee goes on to the caller.
    CheckPayee checkPayee(const Apcustmr& payee)
    {
        for (const CheckPayee& offered : checkPayees(db))
            if (offered.payee.number == payee.number)
                return offered;
        ADD_FAILURE() << "not offered: " << payee.name;
        return {};
    }
    // Finds the row by invoice number, so that the tests don't depend on the order of the list.
    // Row numbers go stale when a split rebuilds the rows, so ask again after one. A missing
    // invoice records a failure and yields 0, which is also a real row, so later failures in the
    // same test may just follow from that one.
    std::size_t rowOf(const InvoiceSelection& selection, std::int64_t invoice)
    {
        for (std::size_t i = 0; i < selection.rows().size(); ++i)
            if (selection.rows()[i].invoicenbr == invoice)
                return i;
        ADD_FAILURE() << "invoice " << invoice << " is not listed";
        return 0;
    }
    /// The row ids of the listed rows, in the order in which the selection holds them.
    static std::vector<RowId> asListed(const InvoiceSelection& selection)
    {
        std::vector<RowId> ids;
        for (const SelectionRow& row : selection.rows())
            ids.push_back(row.rowId);
        return ids;
    }
    // Renders the payee's transactions as "code invoice amount", with the comment added when it
    // isn't blank, such as "100 12 250.00 Overpayment From Invoice:0 Amt:250.00". Sorting by row
    // id keeps the order fixed, which the ElementsAre expectations need.
    std::vector<std::string> payments(const Apcustmr& payee)
    {
        std::vector<std::string> rows;
        db.from(aptrans).where(&Aptrans::number, payee.number).orderBy({rowId()}).each([&](const Aptrans& row) {
            rows.push_back(std::string(row.transcode) + " " + std::to_string(row.invoicenbr) + " " +
                           row.amount.text(2) + (trimmed(row.comment).empty() ? "" : " " + trimmed(row.comment)));
        });
        return rows;
    }
};

TEST_F(CheckQueue, ACheckForTickedInvoicesPrintedAndPostedPaysEachByWhatWasTicked)
{
    InvoiceSelection selection = InvoiceSelection::of(db, acme.number);
    ASSERT_EQ(selection.rows().size(), 3u);
    EXPECT_EQ(selection.rows()[rowOf(selection, 18)].am_paid, 200.00_d);
    EXPECT_EQ(selection.charges(), 950.00_d);
    EXPECT_EQ(selection.payments(), 50.00_d);

    // Invoice 17 is ticked at its full 400.00. For 18 the amount is typed before the tick, and the
    // tick must keep it: 400.00 + 120.00 = 520.00, where a reset to the open 200.00 would give
    // 600.00. The balance is what stays owed after the check, 900.00 - 520.00 = 380.00.
    selection.tick(rowOf(selection, 17), true);
    selection.setAmount(rowOf(selection, 18), 120.00_d); // paid in part
    selection.tick(rowOf(selection, 18), true);
    EXPECT_EQ(selection.amountOfCheck(), 520.00_d);
    EXPECT_EQ(selection.balance(), 380.00_d);

    const Acccheck written = writeCheck(db, checkPayee(acme), selection, today).value();
    EXPECT_EQ(written.autocode, checkorigin::checkWriter);
    EXPECT_EQ(checkmemo::items(written.desc), (std::vector<InvoiceItem>{{17, 400.00_d}, {18, 120.00_d}}));
    EXPECT_THAT(written.desc, HasSubstr("#18 -- $120.00, \r"));

    // The check is dated yesterday while the posting below runs with today, so the ckdate found in
    // the history can only have come from the printing.
    ApCheckPrint print = ApCheckPrint::unprinted(db, allBanks, 5001, today - 1);
    EXPECT_EQ(print.record(Printed::OnPaper), 1);
    EXPECT_EQ(print.nextNumber(), 5002);
    // Recording changes the stored row and not the copy that writeCheck returned, so the row has
    // to be read again.
    const Acccheck printed = db.reread(acccheck, written.rowId).value();
    EXPECT_EQ(printed.cknumber, "5001");
    EXPECT_EQ(printed.ckdate, today - 1);
    EXPECT_TRUE(printed.printit);

    const ApPosting posting = postPrintedChecks(db, allBanks, today);
    EXPECT_EQ(posting.posted, 1);
    EXPECT_EQ(db.from(acccheck).count(), 0);
    // Each invoice falls by its own share of the check: 400.00 - 400.00, 200.00 - 120.00, and 19
    // untouched at 300.00. Without an invoice number payeeBalance gives the payee's total, 0.00 +
    // 80.00 + 300.00 = 380.00. The bank pays the whole check once, 5000.00 - 520.00 = 4480.00.
    EXPECT_EQ(payeeBalance(db, acme.number, 17), 0.00_d);
    EXPECT_EQ(payeeBalance(db, acme.number, 18), 80.00_d);
    EXPECT_EQ(payeeBalance(db, acme.number, 19), 300.00_d);
    EXPECT_EQ(payeeBalance(db, acme.number), 380.00_d);
    EXPECT_EQ(bankBalance(db, bank.number), 4480.00_d);

    const Apsnpsht booked = db.from(apsnpsht).where(&Apsnpsht::cknumber, std::string("5001")).first().value();
    EXPECT_EQ(trimmed(booked.transcode), "");
    EXPECT_EQ(booked.amount, 520.00_d);
    EXPECT_EQ(booked.ckdate, today - 1);
    EXPECT_EQ(booked.number, acme.number);
}

TEST_F(CheckQueue, AnAutomaticInvoiceWhenPaidCheckLeavesThePayeeBalanceWhereItWas)
{
    const Apcustmr rent = addPayee("5550000002", "CITY PROPERTIES", [](Apcustmr& payee) {
        payee.pauto = true;
        payee.invoice = true;
        payee.autoamt = 150.00_d;
        payee.lednum = "530";
        payee.ledname = "RENT";
    });
    // This payee is automatic too but carries the code M, so a weekly run must pass it over. The
    // count of 1 below belongs to CITY PROPERTIES alone.
    addPayee("5550000003", "MONTHLY ONLY", [](Apcustmr& payee) {
        payee.pauto = true;
        payee.autocode = "M";
        payee.autoamt = 75.00_d;
    });
    EXPECT_EQ(queueAutomaticPayments(db, Frequency::Weekly, DateTime(today, 9, 30)), 1);
    const Acccheck check = db.from(acccheck).first().value();
    // The invoice number is built from the moment of the run: 03/11/2026 at 09:30 gives 3, 11, 26,
    // 09, 30, read as 311260930. The leading zero of the month drops out because the number is an
    // integer.
    EXPECT_EQ(check.invoicenbr, 311260930);
    EXPECT_TRUE(check.void_);
    EXPECT_EQ(check.ainvamt, 150.00_d);
    EXPECT_THAT(check.desc, HasSubstr("C-530 | RENT | 03/11/2026 | \r"));

    ApCheckPrint print = ApCheckPrint::unprinted(db, allBanks, 700, today);
    print.record(Printed::OnPaper);
    postPrintedChecks(db, allBanks, today);
    // For a payee with the invoice flag, posting books a 501 charge as well as the 100 payment,
    // both under the generated number. They cancel out, so the payee's balance stays 0.00 while
    // the bank still falls by 150.00.
    EXPECT_THAT(payments(rent), ElementsAre("501 311260930 150.00", "100 311260930 150.00"));
    EXPECT_EQ(payeeBalance(db, rent.number), 0.00_d);
    EXPECT_EQ(bankBalance(db, bank.number), 4850.00_d);
}

TEST_F(CheckQueue, APreviewStampsWithoutMarkingPrintedAndAPrintedCheckKeepsItsNumber)
{
    const Acccheck first = add(acccheck, checkTo(acme, 10.00_d, today - 2, checkorigin::entry));
    const Acccheck done = add(acccheck, checkTo(acme, 20.00_d, today - 2, checkorigin::entry), [](Acccheck& check) {
        check.printit = true;
        check.cknumber = "900";
    });

    ApCheckPrint preview = ApCheckPrint::unprinted(db, allBanks, 100, today);
    // The check already marked printed isn't gathered, so the preview holds one check of the two.
    EXPECT_EQ(preview.checks().size(), 1u);
    // A preview writes the number into the row but leaves printit false, so the check still counts
    // as unprinted and can go to paper later.
    preview.record(Printed::OnScreen);
    EXPECT_EQ(db.reread(acccheck, first.rowId)->cknumber, "100");
    EXPECT_FALSE(db.reread(acccheck, first.rowId)->printit);

    // A printed check may not go to the printer a second time, but a file is allowed. Such a copy
    // shows the check as it was issued: it keeps number 900 and its old date, and the 200 offered
    // here stays free for the next check.
    EXPECT_THROW(ApCheckPrint::single(db, done.rowId, 200, today, PrintTarget::printer()), Refusal);
    ApCheckPrint again = ApCheckPrint::single(db, done.rowId, 200, today, PrintTarget::file("checks.pdf"));
    EXPECT_EQ(again.nextNumber(), 200); // used up no number
    again.record(Printed::ToFile);
    EXPECT_EQ(db.reread(acccheck, done.rowId)->cknumber, "900");
    EXPECT_EQ(db.reread(acccheck, done.rowId)->ckdate, today - 2);
}

TEST_F(CheckQueue, ACheckChangedWhileItPrintsIsNotRecorded)
{
    const Acccheck check = add(acccheck, checkTo(acme, 10.00_d, today, checkorigin::entry));
    ApCheckPrint print = ApCheckPrint::unprinted(db, allBanks, 100, today);
    // The amount changes after the print has read the check and before it records. Recording must
    // notice that the row is no longer the one it printed and leave it unmarked, or the queue
    // would hold 11.00 as printed while the paper says 10.00.
    Acccheck changed = db.reread(acccheck, check.rowId).value();
    changed.amount = 11.00_d;
    db.update(acccheck, changed, {&Acccheck::amount});
    EXPECT_EQ(print.record(Printed::OnPaper), 0);
    EXPECT_FALSE(db.reread(acccheck, check.rowId)->printit);
}

TEST_F(CheckQueue, APostingIsRefusedWhileAnotherWorkstationPosts)
{
    add(acccheck, checkTo(acme, 100.00_d, today, checkorigin::entry), [](Acccheck& check) {
        check.printit = true;
        check.cknumber = "42";
    });
    // A second owner is needed so that the lock below stands against db as another workstation's
    // would.
    const Database other = db.asNewOwner();
    {
        // The lock lives as long as this inner block. The refused posting must leave the check
        // queued, which is why the count is taken while the lock is still held. Once the block
        // ends, the other owner can post.
        const Lock held = other.lock(bankRegisterLock);
        try {
            postPrintedChecks(db, allBanks, today);
            ADD_FAILURE() << "posted while the other workstation posts";
        } catch (const Refusal& refusal) {
            EXPECT_STREQ(refusal.what(), "Sorry history cannot be appended at this time");
        }
        EXPECT_EQ(db.from(acccheck).count(), 1);
    }
    // The first posting takes the check off the queue, so the second finds none and returns 0. One
    // history row and a bank balance of 5000.00 - 100.00 = 4900.00 show that it was booked once.
    EXPECT_EQ(postPrintedChecks(other, allBanks, today).posted, 1);
    EXPECT_EQ(postPrintedChecks(db, allBanks, today).posted, 0);
    EXPECT_EQ(db.from(apsnpsht).where(&Apsnpsht::cknumber, std::string("42")).count(), 1);
    EXPECT_EQ(bankBalance(db, bank.number), 4900.00_d);
}

TEST_F(CheckQueue, TwoWorkstationsPressingPostAtOnceBookEveryCheckOnce)
{
    constexpr int checks = 40;
    for (int c = 0; c < checks; ++c) {
        add(acccheck, checkTo(acme, 10.00_d, today, checkorigin::entry), [&](Acccheck& check) {
            check.printit = true;
            check.cknumber = std::to_string(100 + c);
        });
    }
    // A list builds each child in place and never moves it when another is added. Both are started
    // before either is heard, so that their postings can overlap.
    std::list<ChildProcess> office;
    for (int workstation = 0; workstation < 2; ++workstation) {
        office.emplace_back([&](const ChildProcess::Tell& tell) {
            // Each child process opens a connection of its own rather than sharing the parent's.
            const Database own = db.connect();
            for (;;) {
                // InUse means that the other workstation is at work, so the child tries again
                // until a posting goes through, even one that finds nothing left and reports 0.
                // Another exception isn't caught here and ends the loop.
                try {
                    tell(std::to_string(postPrintedChecks(own, allBanks, today).posted));
                    return;
                } catch (const InUse&) {
                }
            }
        });
    }
    int posted = 0;
    for (ChildProcess& workstation : office)
        posted += std::stoi(workstation.heard());
    // How the 40 checks divide between the two children is left to chance, so just the sum is
    // fixed. The one extra row of code 100 is a payment the fixture already holds, and the bank
    // shows 5000.00 - 40 * 10.00 = 4600.00.
    EXPECT_EQ(posted, checks);
    EXPECT_EQ(db.from(acccheck).count(), 0);
    EXPECT_EQ(db.from(apsnpsht).where(col(&Apsnpsht::amount) == Term(10.00_d)).count(), checks);
    EXPECT_EQ(db.from(aptrans).where(&Aptrans::transcode, std::string("100")).count(), checks + 1);
    EXPECT_EQ(bankBalance(db, bank.number), 4600.00_d);
}

TEST_F(CheckQueue, PostingWithOneBankLeavesTheOthersAndDeductionsOfZeroChecksGo)
{
    const Apcustmr union_ = addPayee("5550000004", "LOCAL 12 DUES", [](Apcustmr& payee) {
        payee.ctype = payeetype::deductions;
        payee.bank_name = "SECOND BANK";
        payee.bank_acct = "9";
    });
    add(aplist, {.apcode = union_.number, .ded_name = "DOE, JANE", .ded_amount = 12.00_d, .ded_code = "5"});
    add(acccheck, checkTo(union_, 0.00_d, today, checkorigin::automatic),
        [](Acccheck& check) { check.printit = true; });
    // This check is marked printed as well, so the choice of bank is the one thing that keeps it
    // in the queue when SECOND BANK posts.
    add(acccheck, checkTo(acme, 30.00_d, today, checkorigin::entry), [](Acccheck& check) { check.printit = true; });
    EXPECT_THAT(bankChoices(db), ElementsAre("ALL", "FIRST CITY CHECKING", "SECOND BANK"));

    const ApPosting posting = postPrintedChecks(db, "SECOND BANK", today);
    // A check of 0.00 counts as removed and not as posted, yet it still clears the payee's
    // deduction entries from aplist.
    EXPECT_EQ(posting.posted, 0);
    EXPECT_EQ(posting.removed, 1);
    EXPECT_EQ(db.from(aplist).count(), 0);
    EXPECT_EQ(db.from(acccheck).count(), 1);
}

TEST_F(CheckQueue, ADeductionPayeeCheckPostsItsPaymentsUnder700)
{
    const Apcustmr union_ = addPayee("5550000004", "LOCAL 12 DUES", [](Apcustmr& payee) { payee.ctype = "P"; });
    enter(union_, 55, "500", 90.00_d);
    InvoiceSelection selection = InvoiceSelection::of(db, union_.number);
    selection.payAll();
    const Acccheck check = writeCheck(db, checkPayee(union_), selection, today).value();
    EXPECT_EQ(check.ded_code, "9");
    // Marks the check printed directly, without ApCheckPrint. The update names printit alone, so
    // the other columns stay as writeCheck stored them.
    Acccheck printed = check;
    printed.printit = true;
    db.update(acccheck, printed, {&Acccheck::printit});
    postPrintedChecks(db, allBanks, today);
    EXPECT_THAT(payments(union_), ElementsAre("500 55 90.00", "700 55 90.00"));
}

TEST_F(CheckQueue, TheSelectionConsolidatesEachInvoiceIntoOneRow)
{
    const Apcustmr payee = addPayee("5550000005", "TWELVE");
    enter(payee, 12, "500", 500.00_d, 9);
    enter(payee, 12, "500", 200.00_d, 8);
    enter(payee, 12, "100", 300.00_d, 7);
    enter(payee, 13, "500", 80.00_d, 6);
    enter(payee, 13, "100", 80.00_d, 5); // paid: not listed
    enter(payee, 0, "700", 25.00_d, 4);  // a deduction payment without charges: listed as it stands
    const InvoiceSelection selection = InvoiceSelection::of(db, payee.number);
    ASSERT_EQ(selection.rows().size(), 2u);
    const SelectionRow& twelve = selection.rows()[rowOf(selection, 12)];
    EXPECT_EQ(twelve.transcode, "500");
    // Charges of 500.00 + 200.00 less the 300.00 paid leave 400.00 in a single row, which takes
    // its date from the charge of nine days ago.
    EXPECT_EQ(twelve.amount, 400.00_d);
    EXPECT_EQ(twelve.tcharges, 700.00_d);
    EXPECT_EQ(twelve.tpaid, 300.00_d);
    EXPECT_EQ(twelve.transdate, today - 9);
    const SelectionRow& deduction = selection.rows()[rowOf(selection, 0)];
    EXPECT_EQ(deduction.transcode, "700");
    EXPECT_EQ(deduction.amount, 25.00_d);
    EXPECT_EQ(deduction.am_paid, 0.00_d);
    // The totals cover the paid invoice 13 too, although it has no row: charges 700.00 + 80.00 =
    // 780.00, payments 300.00 + 80.00 + 25.00 = 405.00. The 700 row shows a plus amount but counts
    // as a payment, so the balance is 375.00 and not 400.00 + 25.00.
    EXPECT_EQ(selection.charges(), 780.00_d);
    EXPECT_EQ(selection.payments(), 405.00_d);
    EXPECT_EQ(selection.balance(), 375.00_d);
}

TEST_F(CheckQueue, PayAllAddsOnlyTheChargesAndTicksThatAddUpToNothingWriteNoCheck)
{
    const Apcustmr payee = addPayee("5550000005", "TWELVE");
    enter(payee, 12, "500", 400.00_d);
    enter(payee, 0, "100", 250.00_d); // overpaid: minus 250.00
    enter(payee, 99, "700", 25.00_d); // listed as it stands, and paid by no check
    InvoiceSelection selection = InvoiceSelection::of(db, payee.number);
    selection.payAll();
    // The overpayment reduces the check and the 700 row adds nothing to it: 400.00 - 250.00 =
    // 150.00.
    EXPECT_EQ(selection.amountOfCheck(), 150.00_d);
    selection.clearAll();
    EXPECT_EQ(selection.amountOfCheck(), 0.00_d);
    EXPECT_TRUE(std::ranges::none_of(selection.rows(), [](const SelectionRow& row) { return bool(row.stmtprc); }));

    // With just the overpaid row ticked the check would come to -250.00. writeCheck then returns
    // an empty result and queues nothing.
    selection.tick(rowOf(selection, 0), true);
    EXPECT_EQ(selection.amountOfCheck(), -250.00_d);
    EXPECT_FALSE(writeCheck(db, checkPayee(payee), selection, today));
    EXPECT_EQ(db.from(acccheck).count(), 0);
    EXPECT_THROW(selection.setAmount(rowOf(selection, 0), 1.00_d), Refusal);
}

TEST_F(CheckQueue, SplittingAnOverpaymentMovesItOntoOpenInvoices)
{
    const Apcustmr payee = addPayee("5550000006", "THIRTY");
    enter(payee, 30, "500", 100.00_d, 9);
    enter(payee, 30, "100", 100.00_d, 8);
    enter(payee, 30, "100", 60.00_d, 7);
    enter(payee, 30, "200", 5.00_d, 7); // a discount, which keeps its code
    enter(payee, 31, "500", 40.00_d, 6);
    InvoiceSelection selection = InvoiceSelection::of(db, payee.number);
    selection.tick(rowOf(selection, 31), true);
    EXPECT_EQ(selection.amountOfCheck(), 40.00_d);
    // Invoice 31 still has 40.00 open, so there is no overpayment to move and the split is
    // refused.
    EXPECT_THROW(selection.split(db, rowOf(selection, 31), asListed(selection)), Refusal);

    // Invoice 30 is overpaid by 100.00 + 60.00 + 5.00 - 100.00 = 65.00. Of that, 40.00 closes
    // invoice 31 and the remaining 25.00 stays on 30 as a credit.
    const std::size_t current = selection.split(db, rowOf(selection, 30), asListed(selection));
    EXPECT_EQ(selection.rows()[current].invoicenbr, 30);
    EXPECT_EQ(selection.rows()[rowOf(selection, 30)].amount, -25.00_d);
    EXPECT_EQ(selection.rows()[rowOf(selection, 31)].amount, 0.00_d);
    EXPECT_EQ(selection.amountOfCheck(), 0.00_d);
    // The two old payments of 160.00 give way to three new rows with the same sum. 95.00 stays on
    // 30, which with the 5.00 discount covers its charge, then 40.00 goes to 31, and 25.00 is left
    // over.
    EXPECT_THAT(payments(payee), ElementsAre("500 30 100.00", "200 30 5.00", "500 31 40.00",
                                             "100 30 95.00 Overpayment From Invoice:30 Amt:65.00",
                                             "100 31 40.00 Overpayment From Invoice:30 Amt:40.00",
                                             "100 30 25.00 Overpayment From Invoice:30 Amt:25.00"));
    EXPECT_EQ(payeeBalance(db, payee.number), -25.00_d);
}

TEST_F(CheckQueue, APaymentWithoutChargesIsMovedWholeAndLeavesTheList)
{
    const Apcustmr payee = addPayee("5550000007", "ZERO");
    enter(payee, 0, "100", 200.00_d, 5);
    enter(payee, 0, "100", 50.00_d, 4);
    enter(payee, 12, "500", 400.00_d, 3);
    InvoiceSelection selection = InvoiceSelection::of(db, payee.number);
    EXPECT_EQ(selection.rows()[rowOf(selection, 0)].amount, -250.00_d);
    // Nothing was charged under invoice 0, so the full 250.00 moves, joined into one payment on
    // invoice 12, and no remainder is booked. Its row disappears and the split answers with row 0,
    // where invoice 12 now stands at 400.00 - 250.00 = 150.00.
    EXPECT_EQ(selection.split(db, rowOf(selection, 0), asListed(selection)), 0u);
    ASSERT_EQ(selection.rows().size(), 1u);
    EXPECT_EQ(selection.rows()[0].amount, 150.00_d);
    EXPECT_THAT(payments(payee), ElementsAre("500 12 400.00", "100 12 250.00 Overpayment From Invoice:0 Amt:250.00"));
}

} // namespace
} // namespace talvs::payables
