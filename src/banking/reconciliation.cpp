/*
 * Finds an account's uncleared items in three tables, sums them against the statement, and posts,
 * saves or restores the work. Gathering tags each item with its source; items marked `ok` count as
 * cleared in the figures, and posting uses the tag to look for the matching row in that source
 * again. It matches on date, amount and number, not on the row id held in the item, so those
 * fields must reach it unchanged. Saved work goes to recmemo and recitem by account, and posting
 * removes it.
 */
#include "banking/reconciliation.h"

#include "banking/tables.h"
#include "data/books.h"
#include "data/checks.h"
#include "platform/store/query.h"

#include <algorithm>
#include <cctype>

namespace talvs::banking {
namespace {

// These tags travel in an item's `camefrom` from gathering to posting, where they pick the table
// to clear. An item with any other tag clears nothing.
constexpr auto fromRegister = "apsnpsht";
constexpr auto fromHistory = "prsnpsht";
constexpr auto fromEarlierYears = "prevpay";

bool between(const Decimal& code, int low, int high)
{
    return low <= code && code <= high;
}

// Both bounds of a range belong to it. 799 is a deposit although 700 to 798 are checks.
bool isDepositCode(const Decimal& code)
{
    return between(code, 200, 299) || between(code, 500, 699) || code == 799;
}

// A code in neither set, such as 199 or 450, keeps a register row out of both lists.
bool isCheckCode(const Decimal& code)
{
    return between(code, 0, 198) || between(code, 300, 399) || between(code, 700, 798);
}

template <class R>
void stamp(const Database& db, const Table<R>& table)
{
    // Only rows whose `r` differs from their row id are written, so rows already stamped are left
    // alone.
    db.from(table).where(col(&R::r) != rowId()).update({{&R::r, rowId()}});
}

std::string upper(std::string text)
{
    // The parameter is unsigned because toupper is undefined for the negative values that a plain
    // char can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

// Gives each item a number taken from the leading digits of its check number: "1045A" gives 1045,
// while "A1045" and a blank give 0. The text itself is left as it is.
void valueChecks(ReconLists& lists)
{
    for (auto* list : {&lists.deposits, &lists.checks})
        for (ReconItem& item : *list) {
            const std::string text = trimmed(item.check_no);
            std::size_t digits = 0;
            // The limit of 12 digits keeps the value within what stoll can return; a longer number
            // would otherwise throw. Digits past the twelfth are ignored.
            while (digits < text.size() && digits < 12 && std::isdigit(static_cast<unsigned char>(text[digits])))
                ++digits;
            item.checkvalue = digits == 0 ? 0 : std::stoll(text.substr(0, digits));
        }
}

void stampRows(const Database& db)
{
    db.transaction([&] {
        stamp(db, apsnpsht);
        stamp(db, prsnpsht);
    });
}

// Register rows are split into deposits and checks by their code; rows of the other two tables are
// taken as checks without a test. The ending date itself is included.
ReconLists gatherItems(const Database& db, const std::string& account, Date ending)
{
    ReconLists lists;
    db.reading([&] {
        db.from(apsnpsht)
            .where(&Apsnpsht::bank_acct, account)
            .where(&Apsnpsht::cleared, false)
            .where(col(&Apsnpsht::ckdate) <= ending)
            .orderBy({&Apsnpsht::ckdate})
            .each([&](const Apsnpsht& row) {
                const Decimal code = val(row.transcode);
                // A row with a blank name shows its ledger name as payee instead.
                ReconItem item{.check_no = row.cknumber,
                               .date = row.ckdate,
                               .amount = row.amount,
                               .payee = isBlank(row.name) ? row.ledname : row.name,
                               .comment = row.comment,
                               .transcode = row.transcode,
                               .camefrom = fromRegister,
                               .r = row.rowId};
                if (isDepositCode(code))
                    lists.deposits.push_back(std::move(item));
                else if (isCheckCode(code))
                    lists.checks.push_back(std::move(item));
            });
        // These items carry no transcode or comment, which is why posting matches them by check
        // number without a mark.
        for (const Prevpay& check : db.from(prevpay)
                                        .where(&Prevpay::bank_acct, account)
                                        .where(&Prevpay::cleared, false)
                                        .where(col(&Prevpay::snp_ckdate) <= ending)
                                        .orderBy({&Prevpay::snp_ckdate})
                                        .all())
            lists.checks.push_back({.check_no = check.snp_check,
                                    .date = check.snp_ckdate,
                                    .amount = check.snp_net,
                                    .payee = check.snp_ename,
                                    .camefrom = fromEarlierYears,
                                    .r = check.rowId});
        db.from(prsnpsht)
            .where(&Check::bank_acct, account)
            .where(&Check::cleared, false)
            .where(col(&Check::snp_ckdate) <= ending)
            .orderBy({&Check::snp_ckdate})
            .each([&](const Check& check) {
                // The `mail` column is carried as the item's transcode, and posting compares it
                // with the same column again.
                lists.checks.push_back({.check_no = check.snp_check,
                                        .date = check.snp_ckdate,
                                        .amount = check.snp_net,
                                        .payee = check.snp_ename,
                                        .comment = check.snp_timcrd,
                                        .transcode = check.mail,
                                        .camefrom = fromHistory,
                                        .r = check.rowId});
            });
    });
    // Numbered only after all sources are in, from 0 in each list. The checks therefore run
    // register, earlier years, history, each part by date, and not by date overall. Restoring
    // saved work sorts by this number.
    for (auto* list : {&lists.deposits, &lists.checks})
        for (std::size_t i = 0; i < list->size(); ++i)
            (*list)[i].seq = static_cast<std::int64_t>(i);
    valueChecks(lists);
    return lists;
}

// Each item goes to exactly one sum, chosen by `ok`. Deposits of 100 ticked and 40 unticked give
// 100 cleared and 40 outstanding. The four amounts passed in are carried along unchanged.
ReconFigures figuresOf(const ReconLists& lists, Decimal statement, Decimal book, Decimal interest, Decimal service)
{
    ReconFigures figures{.statement = statement, .book = book, .interest = interest, .service = service};
    for (const ReconItem& item : lists.deposits)
        (item.ok ? figures.clearedDeposits : figures.outstandingDeposits) += item.amount;
    for (const ReconItem& item : lists.checks)
        (item.ok ? figures.clearedChecks : figures.outstandingChecks) += item.amount;
    return figures;
}

namespace {

/// One uncleared row of a source: the number and mark that an item must match, and the row to clear.
struct Outstanding {
    RowId id = 0;
    std::string number;
    // The register's transcode or the history's mail; empty for a source read without a mark
    // column.
    std::string mark;
};

/// The uncleared rows of one source, by date and amount, each of which one item may take. Only what the items are
/// matched with is held: the check history keeps a year of wide rows.
class Uncleared {
public:
    template <class R>
    Uncleared(const Query<R>& rows, Date R::*date, Decimal R::*amount, std::string R::*number,
              std::string R::*mark = nullptr)
    {
        ColumnRefs columns{date, amount, number};
        if (mark)
            columns.push_back(mark);
        rows.only(columns).each([&](const R& row) {
            // The index is taken before the row is added, so it is the position the row is about
            // to get. Rows sharing a date and amount keep the order in which they were read.
            byDateAndAmount_[{row.*date, row.*amount}].push_back(rows_.size());
            rows_.push_back({row.rowId, row.*number, mark ? row.*mark : std::string()});
        });
        taken_.resize(rows_.size());
    }

    /// Takes the first row not taken yet with the item's date and amount that `matches`; false when there is none.
    bool take(const ReconItem& item, const std::function<bool(const Outstanding&)>& matches)
    {
        // Date and amount must be equal exactly; the number and mark are left to `matches`. With
        // two identical rows, the first item takes the first, the second item the other, and a
        // third gets false.
        const auto found = byDateAndAmount_.find({item.date, item.amount});
        if (found == byDateAndAmount_.end())
            return false;
        for (const std::size_t i : found->second) {
            if (!taken_[i] && matches(rows_[i])) {
                taken_[i] = true;
                ids_.emplace_back(rows_[i].id);
                return true;
            }
        }
        return false;
    }

    /// The rows taken.
    Term taken() const { return rowId().in(ids_); }
    // Asked before `taken()` is used, so that no update runs with an empty list of ids.
    bool tookAny() const { return !ids_.empty(); }

private:
    std::vector<Outstanding> rows_;
    std::vector<bool> taken_;
    std::vector<Value> ids_;
    std::map<std::pair<Date, Decimal>, std::vector<std::size_t>> byDateAndAmount_;
};

} // namespace

// Marks the ticked items cleared, books interest and service charge, and drops the saved work, all
// in one transaction. The account checks come first, so a refusal leaves nothing written; a zero
// amount needs no account.
void postReconciliation(const Database& db, const ReconLists& lists, const ReconPosting& posting, Date today)
{
    if (posting.interest != 0 && trimmed(posting.interestAccount.number).empty())
        throw Refusal("Pick the income account of the interest earned first.", "No Account");
    if (posting.service != 0 && trimmed(posting.serviceAccount.number).empty())
        throw Refusal("Pick the expense account of the service charge first.", "No Account");
    db.transaction([&] {
        // Each source's uncleared rows of the account are read once. An item clears the first of them, in stored
        // order, with its date, amount and number that no earlier item took.
        Uncleared register_(
            db.from(apsnpsht).where(&Apsnpsht::bank_acct, posting.account).where(&Apsnpsht::cleared, false).orderBy({}),
            &Apsnpsht::ckdate, &Apsnpsht::amount, &Apsnpsht::cknumber, &Apsnpsht::transcode);
        // Only the checks of the reconciled account: check numbers repeat across accounts.
        Uncleared history(
            db.from(prsnpsht).where(&Check::bank_acct, posting.account).where(&Check::cleared, false).orderBy({}),
            &Check::snp_ckdate, &Check::snp_net, &Check::snp_check, &Check::mail);
        Uncleared earlier(
            db.from(prevpay).where(&Prevpay::bank_acct, posting.account).where(&Prevpay::cleared, false).orderBy({}),
            &Prevpay::snp_ckdate, &Prevpay::snp_net, &Prevpay::snp_check);
        // Unticked items are passed over. The result of `take` is not used, so an item whose row
        // has since been changed or cleared marks nothing and the rest carry on.
        const auto clear = [&](const ReconItem& item) {
            if (!item.ok)
                return;
            const std::string check = trimmed(item.check_no);
            if (item.camefrom == fromRegister) {
                register_.take(item, [&](const Outstanding& row) {
                    return trimmed(row.number) == check && trimmed(row.mark) == trimmed(item.transcode);
                });
            } else if (item.camefrom == fromHistory) {
                // Marks from the history are compared without regard to case, those of the
                // register exactly.
                history.take(item, [&](const Outstanding& row) {
                    return trimmed(row.number) == check && upper(trimmed(row.mark)) == upper(trimmed(item.transcode));
                });
            } else if (item.camefrom == fromEarlierYears) {
                earlier.take(item, [&](const Outstanding& row) { return trimmed(row.number) == check; });
            }
        };
        // Both lists draw on the same `register_`, so a row taken for a deposit cannot be taken
        // again for a check.
        std::ranges::for_each(lists.deposits, clear);
        std::ranges::for_each(lists.checks, clear);
        // Read inside this transaction, the rows are as they were read.
        if (register_.tookAny())
            db.from(apsnpsht)
                .where(register_.taken())
                .update({{&Apsnpsht::cleared, true}, {&Apsnpsht::clrdate, today}});
        // Only register rows get a clearing date; the two check tables get the flag alone.
        if (history.tookAny())
            db.from(prsnpsht).where(history.taken()).update({{&Check::cleared, true}});
        if (earlier.tookAny())
            db.from(prevpay).where(earlier.taken()).update({{&Prevpay::cleared, true}});

        Books books{posting.ending};
        // A zero amount makes no entry. The others are dated at the statement's end and written as
        // already cleared, so the next gathering, which reads uncleared rows only, does not offer
        // them.
        const auto add = [&](const char* code, Decimal amount, const Picked& ledger) {
            if (amount != 0)
                books.bank({.transcode = code,
                            .ckdate = posting.ending,
                            .cknumber = bankmark::reconciliation,
                            .amount = amount,
                            .bank_acct = posting.account,
                            .lednum = ledger.number,
                            .ledname = ledger.name,
                            .comment = "Added From Reconciliation",
                            .cleared = true,
                            .clrdate = today});
        };
        add(bankcode::interestEarned, posting.interest, posting.interestAccount);
        add(bankcode::serviceCharge, posting.service, posting.serviceAccount);
        books.write(db);
        // Left in place, the saved work would bring back items that are now posted.
        db.from(recmemo).where(&Recmemo::bank_acct, posting.account).remove();
        db.from(recitem).where(&Recitem::bank_acct, posting.account).remove();
    });
}

namespace {

// The like-named fields are copied first; the account and the list letter, which an item does not
// know, are set after.
Recitem savedItem(const std::string& account, const char* list, const ReconItem& item)
{
    Recitem saved = copyByName<Recitem>(item);
    saved.bank_acct = account;
    saved.list = list;
    return saved;
}

void forgetSavedWork(const Database& db, const std::string& account)
{
    db.from(recmemo).where(&Recmemo::bank_acct, account).remove();
    db.from(recitem).where(&Recitem::bank_acct, account).remove();
}

} // namespace

void saveReconciliation(const Database& db, const std::string& account, const SavedReconciliation& work)
{
    db.transaction([&] {
        // The old work goes first, in the same transaction, so that a save replaces the earlier
        // one and does not add to it.
        forgetSavedWork(db, account);
        db.insert(recmemo, {.bank_acct = account,
                            .bankstate = work.statement,
                            .bankint = work.interest,
                            .bankdate = work.ending,
                            .bankincnum = work.interestAccount.number,
                            .bankincome = work.interestAccount.name,
                            .bankser = work.service,
                            .bankexpnum = work.serviceAccount.number,
                            .bankexp = work.serviceAccount.name});
        std::vector<Recitem> items;
        for (const ReconItem& item : work.lists.deposits)
            items.push_back(savedItem(account, "D", item));
        for (const ReconItem& item : work.lists.checks)
            items.push_back(savedItem(account, "C", item));
        // With both lists empty the memo is still saved, so the amounts, date and accounts can be
        // restored alone.
        if (!items.empty())
            db.insertAll(recitem, items);
    });
}

// The memo decides whether there is saved work: without one the result is empty and the items are
// not looked at.
std::optional<SavedReconciliation> restoreReconciliation(const Database& db, const std::string& account)
{
    const auto memo = db.find(recmemo, &Recmemo::bank_acct, account);
    if (!memo)
        return std::nullopt;
    SavedReconciliation work{.statement = memo->bankstate,
                             .interest = memo->bankint,
                             .service = memo->bankser,
                             .ending = memo->bankdate,
                             .interestAccount = {memo->bankincnum, memo->bankincome},
                             .serviceAccount = {memo->bankexpnum, memo->bankexp}};
    // Sorting by `seq` within each letter brings back the order of each list. Any letter other
    // than "D" puts the item among the checks.
    for (const Recitem& item :
         db.from(recitem).where(&Recitem::bank_acct, account).orderBy({&Recitem::list, &Recitem::seq}).all())
        (item.list == "D" ? work.lists.deposits : work.lists.checks).push_back(copyByName<ReconItem>(item));
    // Worked out again from the check numbers, as after gathering.
    valueChecks(work.lists);
    return work;
}

Report qrecdep(const std::vector<ReconItem>& items, const std::string& heading)
{
    return Report{"qrecdep", items}.set("theheading", heading);
}

Report qreconcile(const std::string& account, Date ending, const ReconFigures& f)
{
    // The single blank item gives the report one record to print; the figures all go in as
    // variables. A statement of 1000 with outstanding deposits of 200 sets qrecvar3 to 1200, and a
    // book balance of 1150 with interest of 5 sets qrecvar8 to 1155.
    return Report{"qreconcile", std::vector<ReconItem>{ReconItem{}}}
        .set("account", account)
        .set("ending", ending)
        .set("qrecvar1", f.statement)
        .set("qrecvar2", f.outstandingDeposits)
        .set("qrecvar3", f.statement + f.outstandingDeposits)
        .set("qrecvar4", f.outstandingChecks)
        .set("qrecvar5", f.adjustedBank())
        .set("qrecvar6", f.book)
        .set("qrecvar7", f.interest)
        .set("qrecvar8", f.book + f.interest)
        .set("qrecvar9", f.service)
        .set("qrecvar0", f.adjustedBook())
        .set("qrecvara", f.difference());
}

} // namespace talvs::banking
