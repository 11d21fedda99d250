#pragma once

#include "data/clients.h"
#include "data/code_tables.h"
#include "data/company.h"
#include "data/invoices.h"
#include "data/timecards.h"
#include "platform/store/database.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <numeric>
#include <set>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

// What the profitability reports share: the lines that they are given, the look-ups that complete them, the codes
// that a user ticks and the company's three factors.
namespace talvs::profitability {

/// Transaction codes as a set: "R", "OT", "NTX".
using Codes = std::set<std::string>;

/// The nine pay codes whose lines make profit.
const Codes& profitCodes();

/// The company's gross-margin factors.
struct Factors {
    Decimal addbperc; // overhead, a fraction of billing
    Decimal addperc;  // payroll taxes, a fraction of pay
    Decimal adddoll;  // additional dollars

    static Factors of(const Database& db);
};

/// A time line of the invoice history, of the latest run or of the paid and billed timecards, with its client and
/// its workers' compensation cost (`cusjob`). Lines of posted time keep the employee's number in `emp_number`.
struct Cusjob : Arinvrcd {
    DERIVED_RECORD(Cusjob, Arinvrcd);
    COLUMN(wccode, Text<4>);
    COLUMN(wcrate, Number<18, 4>);
    COLUMN(wccost, Number<18, 4>); // on the whole pay
    COLUMN(name, Text<40>);        // the client's, from the master
    COLUMN(location, Text<25>);

    Decimal pay() const { return units * payrate; }
    Decimal billing() const { return units * billrate; }
};

/// Hashes a text key so that a look-up by a view of one needs no copy of it.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
/// A look-up table by text, asked once or more for every line of a report.
template <class R>
using ByText = std::unordered_map<std::string, R, TextHash, std::equal_to<>>;

/// Each table read once: the invoice dates, the skills, the workers' compensation codes and the clients.
struct Lookups {
    std::unordered_map<std::int64_t, Date> invoiceDates; // from the first invoice row (code 500) of each invoice
    ByText<Prskill> skills;
    ByText<Wkcodes> wkcodes;
    ByText<Arcustmr> clients;

    static Lookups read(const Database& db);

    /// Empty when the invoice has no invoice row.
    Date invoiceDate(std::int64_t invoice) const;
    /// Nothing when the skill or its code is not on file.
    const Wkcodes* compCode(std::string_view skillcode) const;
    const Arcustmr* client(std::string_view number) const;
};

/// Copies the line and its client's name and location.
Cusjob workLine(const Arinvrcd& line, const Arcustmr& client);
/// The same for a line of posted time.
Cusjob workLine(const Postempt& line, const Arcustmr& client);

/// Sets `wccode` and `wcrate` from the line's skill (blank and 0 when missing) and `wccost` from them; a non-taxable
/// line costs nothing when `costNonTaxable` is false.
void costLine(Cusjob& line, const Lookups& lookups, bool costNonTaxable = false);

/// A key's part that sorts the other way round: Descending{line.transcode}.
template <class T>
struct Descending {
    T value;
};
template <class T>
Descending(T) -> Descending<T>;

namespace detail {

/// A key's parts as numbers in the same order; the texts among them as their ranks.
template <std::size_t parts>
struct RankedKey {
    std::array<std::int64_t, parts> ranks{};
    std::size_t position = 0;
};

/// Sets the ranks of part I of every key: each text its place among the distinct texts of that part, a date its
/// serial, any other part its value.
template <std::size_t I, class K, std::size_t parts>
void rankPart(const std::vector<K>& keys, std::vector<RankedKey<parts>>& ranked)
{
    using Part = std::tuple_element_t<I, K>;
    if constexpr (std::is_same_v<Part, std::string> || std::is_same_v<Part, Descending<std::string>>) {
        constexpr bool descending = std::is_same_v<Part, Descending<std::string>>;
        const auto text = [](const K& key) -> std::string_view {
            if constexpr (descending)
                return std::get<I>(key).value;
            else
                return std::get<I>(key);
        };
        std::unordered_map<std::string_view, std::int64_t> seen;
        std::vector<std::string_view> distinct;
        for (std::size_t row = 0; row < keys.size(); ++row) {
            const auto [found, added] = seen.try_emplace(text(keys[row]), std::ssize(distinct));
            if (added)
                distinct.push_back(found->first);
            ranked[row].ranks[I] = found->second;
        }
        std::vector<std::int64_t> bySlot(distinct.size());
        std::iota(bySlot.begin(), bySlot.end(), std::int64_t{0});
        std::ranges::sort(bySlot, [&](std::int64_t a, std::int64_t b) { return distinct[a] < distinct[b]; });
        std::vector<std::int64_t> rankOfSlot(distinct.size());
        for (std::size_t rank = 0; rank < bySlot.size(); ++rank)
            rankOfSlot[bySlot[rank]] = descending ? -static_cast<std::int64_t>(rank) : static_cast<std::int64_t>(rank);
        for (RankedKey<parts>& key : ranked)
            key.ranks[I] = rankOfSlot[key.ranks[I]];
    } else if constexpr (std::is_same_v<Part, Date>) {
        for (std::size_t row = 0; row < keys.size(); ++row)
            ranked[row].ranks[I] = std::get<I>(keys[row]).serial();
    } else {
        static_assert(std::is_integral_v<Part>, "a key's part is a text, a date or a whole number");
        for (std::size_t row = 0; row < keys.size(); ++row)
            ranked[row].ranks[I] = static_cast<std::int64_t>(std::get<I>(keys[row]));
    }
}

} // namespace detail

/// The positions of the rows in the stable order of their keys, each a tuple of texts, dates and whole numbers
/// compared part by part. The lines are wide: comparing them where they lie would fetch two of them from memory at
/// every step, and comparing texts costs more than numbers. So each text is ranked once among the distinct texts of
/// its part, and what is sorted is a small row of numbers for each line.
template <class R, class Key>
std::vector<std::size_t> sortedOrder(const std::vector<R>& rows, Key key)
{
    using K = std::invoke_result_t<Key&, const R&>;
    constexpr std::size_t parts = std::tuple_size_v<K>;
    std::vector<K> keys;
    keys.reserve(rows.size());
    for (const R& row : rows)
        keys.push_back(key(row));
    std::vector<detail::RankedKey<parts>> ranked(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row)
        ranked[row].position = row;
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        (detail::rankPart<I>(keys, ranked), ...);
    }
    (std::make_index_sequence<parts>{});
    std::ranges::stable_sort(ranked, [](const auto& a, const auto& b) { return a.ranks < b.ranks; });
    std::vector<std::size_t> order;
    order.reserve(ranked.size());
    for (const auto& entry : ranked)
        order.push_back(entry.position);
    return order;
}

/// Puts the rows in that order where they lie, moving each of them once.
template <class R>
void arrange(std::vector<R>& rows, std::vector<std::size_t> order)
{
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (order[start] == start)
            continue;
        R held = std::move(rows[start]);
        std::size_t at = start;
        while (order[at] != start) {
            const std::size_t from = order[at];
            rows[at] = std::move(rows[from]);
            order[at] = at;
            at = from;
        }
        rows[at] = std::move(held);
        order[at] = at;
    }
}

/// A stable sort of the rows by their keys.
template <class R, class Key>
void sortRows(std::vector<R>& rows, Key key)
{
    arrange(rows, sortedOrder(rows, key));
}

/// Client name, job order, employee name and batch date, then code from the last.
void sortWorkLines(std::vector<Cusjob>& lines);

/// Whether `client` is blank or equals `number`, both trimmed.
bool isChosenClient(std::string_view client, std::string_view number);

} // namespace talvs::profitability
