/*
 * Reads and rewrites one owner's rows of picked names, comparing names without their outer blanks.
 * Lookups and deletions in the name table go through `rows`, which limits them to the owner.
 * `offered` subtracts what `held` returns, and `assign` leaves the adding to `add`.
 */
#include "data/name_list.h"

#include "platform/core/text.h"

namespace talvs {

std::vector<std::string> NameList::held() const
{
    std::vector<std::string> names;
    for (const AnyRecord& row : rows().records()) {
        const std::string name = trimmed(row.get(columns_.name).text());
        if (std::ranges::find(names, name) == names.end())
            names.push_back(name);
    }
    return names;
}

std::vector<std::string> NameList::offered() const
{
    const std::vector<std::string> taken = held();
    std::vector<std::string> names;
    for (const Value& code : AnyQuery(db_, {.table = &columns_.codeTable}).distinct(trimmed(col(columns_.code)))) {
        if (!code.empty() && std::ranges::find(taken, code.text()) == taken.end())
            names.push_back(code.text());
    }
    return names;
}

void NameList::add(const std::string& name) const
{
    db_.transaction([&] {
        if (rows(trimmed(col(columns_.name)) == trimmed(name)).exists())
            return;
        AnyRecord row(columns_.table.type());
        row.set(columns_.owner, owner_);
        row.set(columns_.name, trimmed(name));
        db_.insertRecords(columns_.table, {&row.record()});
    });
}

void NameList::assign(const std::vector<std::string>& names) const
{
    std::set<std::string> kept;
    for (const std::string& name : names)
        kept.insert(trimmed(name));
    db_.transaction([&] {
        // Unlisted rows go first; then `add` skips names already there, so a name listed twice, as
        // "A" and " A", gets one row.
        rows(!trimmed(col(columns_.name)).in(kept)).remove();
        for (const std::string& name : names)
            add(name);
    });
}

AnyQuery NameList::rows(const Term& condition) const
{
    // The owner test is joined to each condition, so the deletion in `assign` cannot reach another
    // owner's rows.
    return {db_, {.table = &columns_.table, .filter = col(columns_.owner) == owner_ && condition}};
}

} // namespace talvs
