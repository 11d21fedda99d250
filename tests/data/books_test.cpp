/*
 * Checks how rows gathered in a Books reach the database: which date and reference they take, the
 * order in which the tables are written, and what a failed posting leaves behind. The fixture's
 * gather fills a Books, post writes it in one transaction, and payables reads the payable rows
 * back as text. Rows are added first and write comes last, inside a transaction. A WriteHook notes
 * the tables and the commit, and dumps taken before and after a refusal show that nothing changed.
 */
#include "data/books.h"
#include "platform/core/text.h"
#include "support/agency.h"
#include "support/all_or_nothing.h"

#include <gtest/gtest-spi.h>

namespace talvs {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BooksTest : public AgencyTest {
protected:
    /// The rows of one posting of each kind: a charge and its check, a payment, two bank rows and two journal rows.
    void gather(Books& books) const
    {
        books.charge(insurer, ownAccount(insurer), 25, today);
        books.check(insurer, 25, checkorigin::automatic, "MEMO\r");
        // This payment names its own date, invoice and reference, so those of the posting must not
        // overwrite them.
        books.payable({.number = insurer.number,
                       .transdate = lastFriday,
                       .transcode = apcode::checkPayment,
                       .amount = 10,
                       .invoicenbr = 7,
                       .reference = "OWN"});
        books.bank({.transcode = bankcode::payroll, .amount = 100, .bank_acct = "CHK"});
        books.bank({.transcode = bankcode::deposit, .ckdate = lastFriday, .amount = 50, .bank_acct = "CHK"});
        books.journal({"5000", "WAGES"}, {"7100", "ADVANCES"}, 3, "ADVANCE");
        books.journal(Gjadj{});
    }

    void post(const BooksReference& reference = {.invoice = 42, .text = "ADJ"}) const
    {
        db.transaction([&] {
            Books books{payDay, reference};
            gather(books);
            books.write(db);
        });
    }

    std::vector<std::string> payables() const
    {
        std::vector<std::string> rows;
        db.from(aptrans).each([&](const Aptrans& row) {
            // Empty fields are left out, so rows differ in length: the payment has no batch date
            // or ledger number, and its text ends at OWN.
            rows.push_back(
                joinedFilled({row.transdate.text(), row.transcode, row.amount.text(2), std::to_string(row.invoicenbr),
                              row.reference, row.batchdate.text(), row.lednum},
                             " "));
        });
        return rows;
    }

    const Date payDay{2026, 3, 13};
    const Date lastFriday{2026, 3, 6};
    // Added afresh for each test, once the base class is built. The address ends up in the check
    // row and the ledger number in the charge.
    const Apcustmr insurer = add(apcustmr, {.number = "2000000002",
                                            .name = "GOOD HEALTH",
                                            .address1 = "1 MAIN ST",
                                            .bank_acct = "CHK",
                                            .lednum = "5040",
                                            .ledname = "INSURANCE"});
};

TEST_F(BooksTest, RowsTakeThePostingsDateAndReferenceUnlessTheyNameTheirOwn)
{
    post();
    EXPECT_THAT(payables(), ElementsAre("03/13/2026 500 25.00 42 ADJ 03/11/2026 5040", "03/06/2026 100 10.00 7 OWN"));
    EXPECT_THAT(valuesOf(apsnpsht, &Apsnpsht::ckdate), ElementsAre(payDay, lastFriday));
    EXPECT_THAT(valuesOf(gjadj, &Gjadj::date), ElementsAre(payDay, payDay));
    EXPECT_THAT(valuesOf(gjadj, &Gjadj::dtext), ElementsAre("ADVANCE", ""));

    // The check call gave the payee, amount, origin and memo; the date and the invoice number 42
    // come from the posting, and the address from the payee.
    const Acccheck check = db.from(acccheck).first().value();
    EXPECT_EQ(std::tuple(check.ckdate, check.invoicenbr, check.amount, check.addr1, check.autocode, check.desc),
              std::tuple(payDay, 42, Decimal(25), "1 MAIN ST", "AU", "MEMO\r"));
}

TEST_F(BooksTest, WritesEachTableOnceInBulkAndNothingForATableWithoutRows)
{
    std::vector<std::string> writes;
    {
        const WriteHook hook([&](const std::string& write) { writes.push_back(write); });
        post();
    }
    EXPECT_THAT(writes, ElementsAre("apsnpsht", "aptrans", "acccheck", "gjadj", "commit"));
    EXPECT_EQ(db.from(apsnpsht).count() + db.from(aptrans).count() + db.from(gjadj).count(), 6);

    writes.clear();
    {
        const WriteHook hook([&](const std::string& write) { writes.push_back(write); });
        db.transaction([&] {
            Books books{payDay};
            books.journal({"5000", "WAGES"}, {"7100", "ADVANCES"}, 3, "ADVANCE");
            books.write(db);
        });
    }
    EXPECT_THAT(writes, ElementsAre("gjadj", "commit"));
}

TEST_F(BooksTest, RemovesTheStoredPayablesThatAPostingReplacesBeforeAddingAnyRowAndRefusesAChangedOne)
{
    post();
    std::vector<std::string> writes;
    {
        const WriteHook hook([&](const std::string& write) { writes.push_back(write); });
        db.transaction([&] {
            Books books{payDay};
            // The stored OWN row goes in one write and its replacement comes in another, which is
            // why aptrans is heard twice. The new row names neither date nor reference, so it
            // shows the pay day and invoice 0.
            books.removePayables(db.from(aptrans).where(&Aptrans::reference, std::string("OWN")).all());
            books.payable({.number = insurer.number, .transcode = apcode::checkPayment, .amount = 4});
            books.write(db);
        });
    }
    EXPECT_THAT(writes, ElementsAre("aptrans", "aptrans", "commit"));
    EXPECT_THAT(payables(), ElementsAre("03/13/2026 500 25.00 42 ADJ 03/11/2026 5040", "03/13/2026 100 4.00 0"));

    // A row that another workstation has changed since it was read refuses the whole posting.
    std::vector<Aptrans> read = db.from(aptrans).all();
    // The copies in read still say 25 while the table now says 26, so removing them must throw
    // Stale.
    Aptrans changed = read.front();
    changed.amount = 26;
    db.update(aptrans, changed);
    const std::string before = dump(db);
    EXPECT_THROW(db.transaction([&] {
        Books books{payDay};
        books.removePayables(read);
        books.journal({"5000", "WAGES"}, {"7100", "ADVANCES"}, 3, "ADVANCE");
        books.write(db);
    }),
                 Stale);
    EXPECT_EQ(dump(db), before);
}

TEST_F(BooksTest, IsWrittenOnceAndOnlyInsideTheTransaction)
{
    Books outside{payDay};
    gather(outside);
    // Rows may be gathered without a transaction; it is write that insists on one.
    EXPECT_THROW(outside.write(db), Error);
    EXPECT_THAT(valuesOf(aptrans, &Aptrans::amount), IsEmpty());

    db.transaction([&] {
        Books books{payDay};
        gather(books);
        books.write(db);
        // Writing puts the stored row numbers into the rows that the Books still holds. After that
        // a second write or a further row throws; both are caught here, so the transaction still
        // commits.
        EXPECT_GT(books.payables().front().rowId, 0);
        EXPECT_THROW(books.write(db), Error);
        EXPECT_THROW(books.journal(Gjadj{}), Error);
    });
    EXPECT_EQ(db.from(aptrans).count(), 2);
}

TEST_F(BooksTest, AFailedPostingLeavesNoRowAndNoNumberOfItsOwn)
{
    // The five writes are the four tables and the commit. One complete posting remains afterwards,
    // hence two payables.
    EXPECT_EQ(failAtEveryWrite(db, [&] { post(); }), 5);
    EXPECT_EQ(db.from(aptrans).count(), 2);

    // A posting that fails after its books are written takes them back too.
    const std::string before = dump(db);
    EXPECT_THROW(db.transaction([&] {
        Books books{payDay};
        gather(books);
        books.write(db);
        throw Refusal("The payee is gone.");
    }),
                 Refusal);
    EXPECT_EQ(dump(db), before);
    post();
    EXPECT_EQ(db.from(aptrans).count(), 4);
    // Two complete postings give four payables, and the highest row number is also 4, so the
    // failed attempts used up none.
    EXPECT_EQ(db.from(aptrans).largest(rowId()).as<std::int64_t>(), 4);
}

TEST_F(BooksTest, FailingEveryWriteOfAPostingThatWritesNothingFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(failAtEveryWrite(db, [] {}), "wrote nothing");
    // A Books without rows makes no write, and its commit is not counted either.
    EXPECT_NONFATAL_FAILURE(failAtEveryWrite(db, [&] { db.transaction([&] { Books(payDay).write(db); }); }),
                            "wrote nothing");
}

} // namespace
} // namespace talvs
