/*
 * Prepares accounts-payable checks and writes and reads their memos. The checkmemo writers differ
 * in their headings, but those that list invoices share one block format, made by invoiceBlock and
 * itemLine and read back by items() and readItems, so the two sides must change together.
 * paymentsOf uses the block to split a check over its invoices.
 */
#include "data/ap_checks.h"

#include <algorithm>

namespace talvs {

const Table<Acccheck> acccheck{"acccheck", {Index{&Acccheck::name}, Index{&Acccheck::number}}};

namespace {

constexpr std::string_view blockStart = "INVOICE #'s";
// This mark contains blockStart, so a search for the start also matches an end line. items()
// depends on that.
constexpr std::string_view blockEnd = "END INVOICE #'s";
constexpr int ledgerNumberWidth = 10;
constexpr int nameWidth = 40;
constexpr int amountWidth = 14;
constexpr auto npos = std::string_view::npos;

std::string line(std::string_view text = {})
{
    return std::string(text) + '\r';
}

std::string itemLine(const InvoiceItem& item)
{
    // Invoice 1234 for 56.50 becomes "#1234 -- $56.50, ". readItems ends the amount at the first
    // comma, so it must be written without thousands separators.
    return line("#" + std::to_string(item.invoice) + " -- $" + item.amount.text(2) + ", ");
}

std::string invoiceBlock(const std::vector<InvoiceItem>& items)
{
    std::string block = line(blockStart);
    for (const InvoiceItem& item : items)
        block += itemLine(item);
    return block + line(blockEnd);
}

// Gives three lines: the account with the date, the payee, and an empty one.
std::string barredLines(const std::string& ledgerNumber, const MemoHeading& heading)
{
    return line(ledgerNumber + " | " + heading.ledgerName + " | " + heading.date.text() + " | ") + line(heading.payee) +
           line();
}

std::string payeeAndDate(const MemoHeading& heading)
{
    return padded(heading.payee, nameWidth) + heading.date.text();
}

/// A memo that was edited by hand may end its lines with line feeds.
std::vector<std::string> linesOf(std::string_view memo)
{
    // The pairs must be replaced first. With the single line feeds first, each pair would become
    // two returns and add an empty line.
    return split(replaced(replaced(memo, "\r\n", "\r"), "\n", "\r"), '\r');
}

/// The k-th of each mark on a line belong together; an item that lacks one ends the line.
void readItems(std::string_view text, std::vector<InvoiceItem>& items)
{
    // Each mark has its own position and moves on by itself; npos means that it has not been
    // looked for yet. In "#12 -- $5.00, #13 -- $6.00, " the first round finds 0, 4, 7 and 12,
    // which gives invoice 12 and 5.00, and the second starts its search for "#" at 1 and finds 14.
    // A failed search sets its mark back to npos, but the loop ends there, so nothing is read
    // twice.
    std::size_t hash = npos, dashes = npos, dollar = npos, comma = npos;
    const auto next = [&](std::size_t& at, std::string_view mark) {
        at = text.find(mark, at == npos ? 0 : at + mark.size());
        return at != npos;
    };
    // Marks in the wrong order give zero; without the test the unsigned length would wrap around.
    const auto numberBetween = [&](std::size_t mark, std::size_t end) {
        return mark < end ? val(text.substr(mark + 1, end - mark - 1)) : Decimal();
    };
    while (next(hash, "#") && next(dashes, "--") && next(dollar, "$") && next(comma, ","))
        items.push_back({numberBetween(hash, dashes).whole(), numberBetween(dollar, comma)});
}

} // namespace

Acccheck checkTo(const Apcustmr& payee, Decimal amount, Date date, std::string origin)
{
    return {.number = payee.number,
            .name = payee.name,
            .addr1 = payee.address1,
            .addr2 = payee.address2,
            .city = payee.city,
            .state = payee.state,
            .zip = payee.zipcode,
            .amount = amount,
            .ckdate = date,
            .bank_acct = payee.bank_acct,
            .bank_name = payee.bank_name,
            .ptext = true,
            .autocode = std::move(origin)};
}

std::string checkmemo::automaticPayment(const MemoHeading& heading, const InvoiceItem& item)
{
    // As the run gives it: the account's number without surrounding blanks, or ten blanks when there is none.
    return barredLines(heading.ledgerNumber, heading) + invoiceBlock({item});
}

std::string checkmemo::checkWriter(const MemoHeading& heading, const std::vector<InvoiceItem>& items)
{
    // Unlike the automatic payment, this pads the account number to ten characters and puts a
    // second empty line before the block.
    return barredLines(padded(heading.ledgerNumber, ledgerNumberWidth), heading) + line() + invoiceBlock(items);
}

std::string checkmemo::transactionEntry(const MemoHeading& heading, const std::string& comment, const InvoiceItem& item)
{
    return line(padded(heading.ledgerNumber, ledgerNumberWidth) + heading.ledgerName) + line(payeeAndDate(heading)) +
           line(comment) + line() + invoiceBlock({item});
}

// Returns the text without a line end; federalDeposit adds one when it uses this as its heading.
std::string checkmemo::payrollLiability(const MemoHeading& heading)
{
    return trimmed(heading.ledgerNumber) + padded(heading.ledgerName, nameWidth) + payeeAndDate(heading);
}

std::string checkmemo::federalDeposit(const MemoHeading& heading, Decimal fica, Decimal medicare, Decimal federal,
                                      Date weekEnding)
{
    // The dollar sign is added before the padding, so it stays next to the figure and counts
    // towards the 14 characters. The amounts are printed as given: the "x 2" captions double
    // nothing, so the caller passes FICA and Medicare with both shares.
    const auto taxLine = [&](const std::string& caption, Decimal amount) {
        return line(joined(
            {caption, paddedLeft("$" + amount.grouped(), amountWidth), heading.date.text(), weekEnding.text()}, "\t"));
    };
    return line(payrollLiability(heading)) + taxLine("FICA WITHHELD AMOUNT x 2", fica) +
           taxLine("MEDICARE WITHHELD AMOUNT x 2", medicare) + taxLine("FEDERAL WITHHOLDING", federal);
}

std::string checkmemo::salesTax(const MemoHeading& heading)
{
    return line(trimmed(heading.ledgerNumber) + " " + padded(heading.ledgerName, nameWidth) + payeeAndDate(heading));
}

std::string checkmemo::withItem(const std::string& memo, const InvoiceItem& item)
{
    const std::size_t end = memo.find(blockEnd);
    // Without an end mark a whole new block is appended. A memo that does not end in a return gets
    // one first, so that the block starts on its own line.
    if (end == npos)
        return (memo.empty() || memo.ends_with('\r') ? memo : line(memo)) + invoiceBlock({item});
    // The item goes in at the start of the line that holds the end mark. In "INVOICE #'s\rEND
    // INVOICE #'s\r" the mark is at 12 and the return before it at 11, so the item is inserted at
    // 12. With no break before the mark, that line is the memo's first and the item goes to the
    // front.
    const std::size_t lineBreak = memo.find_last_of("\r\n", end);
    return std::string(memo).insert(lineBreak == npos ? 0 : lineBreak + 1, itemLine(item));
}

std::vector<InvoiceItem> checkmemo::items(std::string_view memo)
{
    const std::vector<std::string> lines = linesOf(memo);
    const auto firstWith = [&](std::string_view mark) {
        return std::ranges::find_if(lines, [&](const std::string& text) { return contains(text, mark); });
    };
    const auto start = firstWith(blockStart);
    const auto end = firstWith(blockEnd);

    std::vector<InvoiceItem> found;
    // Once an end line exists, `start` is valid and not after `end`, because the end line itself
    // matches blockStart. If it is the only match, both are the same line and the loop does not
    // run.
    if (end != lines.end()) {
        for (auto text = start + 1; text < end; ++text)
            readItems(*text, found);
    }
    return found;
}

std::vector<InvoiceItem> paymentsOf(const Acccheck& check)
{
    const std::vector<InvoiceItem> items = checkmemo::items(check.desc);
    Decimal sum;
    for (const InvoiceItem& item : items)
        sum += item.amount;
    // Items of 60 and 40 on a check of 100 give two payments. If the check was changed to 90, they
    // no longer add up, and one payment of 90 goes to the check's own invoice number. The result
    // is never empty, since a sum other than zero needs at least one item.
    if (sum != 0 && sum == check.amount)
        return items;
    return {{check.invoicenbr, check.amount}};
}

} // namespace talvs
