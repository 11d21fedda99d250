/*
 * Sets the rows of one table beside the rows of the other that have the same text key. Both tables
 * are brought into one shape and given their key as they are read; the searched side is then
 * indexed by key, and the listed side is sorted by key and walked once. crossCheckKey() alone
 * decides what counts as a match, so a change to it changes both directions of the listing.
 */
#include "maintenance/cross_check.h"

#include "data/banking.h"
#include "data/payables.h"
#include "platform/store/query.h"

#include <algorithm>
#include <map>

namespace talvs::maintenance {
namespace {

struct Side {
    std::string key;
    std::string number;
    std::string name;
    Date date;
    Decimal amount;
};

std::vector<Side> payables(const Database& db)
{
    std::vector<Side> rows;
    db.from(aptrans)
        .where(val(col(&Aptrans::transcode)).between(0, 100))
        .only({&Aptrans::number, &Aptrans::c_name, &Aptrans::transdate, &Aptrans::amount})
        .each([&](const Aptrans& row) {
            rows.push_back({crossCheckKey(row.number, row.transdate, row.amount), row.number, row.c_name, row.transdate,
                            row.amount});
        });
    return rows;
}

std::vector<Side> bank(const Database& db, const Term& codes)
{
    std::vector<Side> rows;
    db.from(apsnpsht)
        .where(codes)
        .only({&Apsnpsht::number, &Apsnpsht::name, &Apsnpsht::ckdate, &Apsnpsht::amount})
        .each([&](const Apsnpsht& row) {
            rows.push_back(
                {crossCheckKey(row.number, row.ckdate, row.amount), row.number, row.name, row.ckdate, row.amount});
        });
    return rows;
}

} // namespace

std::string crossCheckKey(const std::string& number, Date date, Decimal amount)
{
    // An empty date still fills ten characters, so the amount starts at the same place in keys
    // with and without a date.
    const std::string day = date.empty() ? std::string("  /  /    ") : date.text("MM/dd/yyyy");
    // An amount of 125.5 becomes "125.50", six characters, and gets six blanks in front. A text
    // longer than twelve is kept whole.
    std::string money = amount.text(2);
    if (money.size() < 12)
        money.insert(0, 12 - money.size(), ' ');
    std::string payee = number;
    if (payee.size() < 10)
        payee.resize(10, ' ');
    return payee + day + money;
}

bool differs(const CrossCheckLine& line)
{
    // A line without a match compares with 0: a lone row of 25.00 differs, a lone row of 0.00 does
    // not.
    return line.amount != line.other_amount;
}

std::vector<CrossCheckLine> crossCheck(const Database& db, Listed listed)
{
    std::vector<Side> shown;
    std::vector<Side> searched;
    db.reading([&] {
        if (listed == Listed::Payables) {
            shown = payables(db);
            searched = bank(db, Term());
        } else {
            shown = bank(db, val(col(&Apsnpsht::transcode)).between(0, 196));
            searched = payables(db);
        }
    });
    // The index points into `searched`, which must not grow or be reordered while the index is in
    // use.
    std::multimap<std::string, const Side*> byKey;
    for (const Side& row : searched)
        byKey.emplace(row.key, &row);
    std::ranges::stable_sort(shown, {}, &Side::key);

    std::vector<CrossCheckLine> lines;
    for (const Side& row : shown) {
        // Equal keys multiply: two listed rows and three searched rows of one key give six lines.
        const auto [first, last] = byKey.equal_range(row.key);
        const auto line = [&row](const Side* other) {
            CrossCheckLine made;
            made.number = row.number;
            made.name = row.name;
            made.date = row.date;
            made.amount = row.amount;
            if (other) {
                made.other_name = other->name;
                made.other_amount = other->amount;
                made.related = true;
            }
            return made;
        };
        if (first == last)
            lines.push_back(line(nullptr));
        for (auto match = first; match != last; ++match)
            lines.push_back(line(match->second));
    }
    return lines;
}

} // namespace talvs::maintenance
