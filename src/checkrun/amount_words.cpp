/*
 * Spells dollar amounts for checks in two styles: textdoll() for paychecks, built digit position
 * by digit position in dollarWords(), and num2word() for payables, built by recursion in
 * plainWords(). Both drop the sign, turn the amount into whole cents and split those by 100. The
 * word tables are indexed by value, so the place of an entry is what gives it its meaning.
 */
#include "checkrun/amount_words.h"

#include "platform/core/text.h"

namespace talvs::checkrun {

namespace {

constexpr const char* belowTwenty[] = {"",         "One",     "Two",     "Three",     "Four",     "Five",    "Six",
                                       "Seven",    "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",  "Thirteen",
                                       "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
constexpr const char* tens[] = {"", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
constexpr std::pair<std::int64_t, const char*> groups[] = {
    {1'000'000'000, "Billion"}, {1'000'000, "Million"}, {1'000, "Thousand"}};

/// From 0, which has no word, to 99. A round ten from twenty up ends in a blank.
std::string pairWords(std::int64_t pair)
{
    return pair < 20 ? belowTwenty[pair] : std::string(tens[pair / 10]) + ' ' + belowTwenty[pair % 10];
}

/// With single blanks; nothing for 0.
std::string plainWords(std::int64_t number)
{
    // The largest group goes first: 1,250,000 splits into 1 and 250,000, and both parts go back
    // through this function.
    for (const auto& [size, name] : groups) {
        if (number >= size)
            return joinedFilled({plainWords(number / size), name, plainWords(number % size)}, " ");
    }
    if (number >= 100)
        return joinedFilled({belowTwenty[number / 100], "Hundred", pairWords(number % 100)}, " ");
    return trimmed(pairWords(number));
}

/// Each position's words, and a blank after each.
std::string dollarWords(std::int64_t dollars)
{
    if (dollars == 0)
        return "Zero ";
    std::string words;
    // From 100,000 on the thousands no longer fit pairWords(), which ends at 99. So 125,400 hands
    // 125,000 to plainWords() and leaves 400 to the lines below.
    if (dollars >= 100'000)
        words = plainWords(dollars / 1000 * 1000) + ' ';
    else if (dollars >= 1000)
        words = pairWords(dollars / 1000) + " Thousand ";
    if (const std::int64_t hundreds = dollars / 100 % 10; hundreds > 0)
        words += std::string(belowTwenty[hundreds]) + " Hundred ";
    else if (dollars >= 1000)
        words += "  ";
    return dollars % 100 == 0 ? words : words + pairWords(dollars % 100) + ' ';
}

} // namespace

std::string textdoll(Decimal amount)
{
    const std::int64_t cents = amount.abs().scaled(2);
    return dollarWords(cents / 100) + "Dollars and " + (cents % 100 == 0 ? "Zero" : pairWords(cents % 100)) + " Cents";
}

std::string num2word(Decimal amount, const std::function<void(const std::string&, const std::string&)>& caution)
{
    amount = amount.abs();
    if (amount > 999'999'999'999.99_d) {
        if (caution)
            caution("Amount exceeds word convertion provision. Contact system administrator",
                    "CAUTION. Check total amount !");
        return amount.grouped();
    }
    if (amount == 0)
        return "Zero Only.";
    // Rounding to four places first lifts 0.99996 to 1.00. The cut to two places then turns 1.239
    // into 1.23: a part of a cent is dropped, not rounded up.
    const std::int64_t cents = amount.rounded(4).truncated(2).scaled(2);
    // plainWords() gives nothing for 0, so less than a dollar needs its own word: 0.05 becomes
    // "Zero and 05/100".
    const std::string dollars = cents < 100 ? "Zero" : replaced(plainWords(cents / 100), "Nineteen", "Ninteen");
    return dollars + " and " + zeroFilled(cents % 100, 2) + "/100";
}

} // namespace talvs::checkrun
