/*
 * Answers questions about terms and orders for code that knows a table only by its record type: a
 * term's type, a row's place in an order, and the condition for the rows beyond a given one. The
 * order functions share one rule, that the row id breaks ties in the direction of the last key, so
 * that no two rows with different ids stand level.
 */
#include "platform/store/term_tools.h"

#include "platform/store/member.h"
#include "platform/store/term_node.h"

#include <ranges>

namespace talvs {

using store::Operation;

ColumnInfo typeOf(const Term& term, const RecordType& type)
{
    const Term::Node& node = term.node();
    if (node.operation == Operation::Column)
        return type[*node.column];
    std::vector<ColumnInfo> operands;
    // The inner term of a subquery belongs to the rows of another selection, so `type` cannot
    // describe it.
    if (node.operation != Operation::InQuery) {
        for (const Term& operand : node.operands)
            operands.push_back(typeOf(operand, type));
    }
    return store::typeOfResult(node, operands);
}

bool meets(const Term& condition, const RecordType& type, const Record& record)
{
    return condition.evaluate(type, record).flag();
}

std::strong_ordering compare(const Order& order, const RecordType& type, const Record& a, const Record& b)
{
    for (const SortKey& key : order) {
        const std::strong_ordering result = key.term.evaluate(type, a) <=> key.term.evaluate(type, b);
        if (result != 0)
            return key.descending ? 0 <=> result : result;
    }
    return !order.empty() && order.back().descending ? b.rowId <=> a.rowId : a.rowId <=> b.rowId;
}

Order store::withRowId(Order order)
{
    if (order.empty() || order.back().term.node().operation != Operation::RowId)
        order.emplace_back(rowId(), !order.empty() && order.back().descending);
    return order;
}

Order reversed(Order order)
{
    // An empty order means ascending row id, which has to be written out before it can be turned
    // round.
    if (order.empty())
        order.emplace_back(rowId());
    for (SortKey& key : order)
        key.descending = !key.descending;
    return order;
}

Term precedes(const Order& order, const RecordType& type, const Record& record)
{
    return follows(reversed(order), type, record);
}

Term follows(const Order& order, const RecordType& type, const Record& record)
{
    // "a >= x and (a > x or ...)" rather than "a > x or (a = x and ...)": the engines seek on a plain range.
    const Order keys = store::withRowId(order);
    // Built from the last key to the first. For keys a and b and a record with a = 5, b = 2 and id
    // 7: a >= 5 and (a > 5 or (b >= 2 and (b > 2 or id > 7))). The added row id ensures at least
    // one key, so `after` is set at the end.
    std::optional<Term> after;
    for (const auto& [term, isDescending] : keys | std::views::reverse) {
        const Term value = term.evaluate(type, record);
        const Term beyond = isDescending ? term < value : term > value;
        after = after ? (isDescending ? term <= value : term >= value) && (beyond || *after) : beyond;
    }
    return *after;
}

std::vector<Term> rangesBeginningInCapitals(const Term& text, std::string_view capitals)
{
    const auto first = static_cast<unsigned char>(capitals.empty() ? 0 : capitals.front());
    if (first <= ' ' || first > '~' || (first >= 'a' && first <= 'z'))
        return {};
    const auto beginningWith = [&](unsigned char letter) {
        return text >= Term(std::string(1, static_cast<char>(letter))) &&
               text < Term(std::string(1, static_cast<char>(letter + 1)));
    };
    std::vector<Term> ranges{text < Term("!"), beginningWith(first)};
    // Setting bit 0x20 turns a capital into its small letter. "Sm" gives the texts below "!", from
    // "S" to "T" and from "s" to "t"; the "m" plays no part.
    if (first >= 'A' && first <= 'Z')
        ranges.push_back(beginningWith(first | 0x20));
    return ranges;
}

} // namespace talvs
