/*
 * Works out the vacation or sick hours that employees have earned, used and still have, from data
 * handed in and without touching a database. accrue() groups the history lines inside the date
 * window by employee, turns each person's lines or start date into a count, lets tiers() change
 * that count into earned hours, and then takes off what was used and lost. Both kinds share this
 * path: fieldsOf() picks the members to read and write.
 */
#include "benefits/accrual.h"

#include "platform/core/text.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace talvs::benefits {
namespace {

/// The fields of one kind.
struct Fields {
    Decimal Benefit::*eligible;
    Decimal Benefit::*earned;
    Decimal Benefit::*used;
    Decimal Benefit::*previous;
    Decimal Benefit::*lost;
    bool Benefit::*qualified;
    Date Benefit::*start;
    Decimal Thedata::*paid;
};

// The initialisers go by position and several members share a type, so their order must follow
// Fields exactly. A swap would still compile and write to the wrong column.
Fields fieldsOf(Kind kind)
{
    if (kind == Kind::Vacation)
        return {&Benefit::emp_eligvc, &Benefit::vcwilllget, &Benefit::vcused, &Benefit::pvcearned,
                &Benefit::vcwkneed,   &Benefit::pvcqual,    &Benefit::vcdate, &Thedata::snp_vchrs};
    return {&Benefit::emp_eligsk, &Benefit::skwilllget, &Benefit::skused, &Benefit::pskearned,
            &Benefit::skwkneed,   &Benefit::pskqual,    &Benefit::skdate, &Thedata::snp_skhrs};
}

/// One tier: whole steps in what is left, up to its bound. A step of 0 makes no steps and uses up nothing.
struct Tier {
    std::int64_t count = 0;
    bool complete = false;
    Decimal rest;
};

Tier tier(Decimal left, Decimal step, Decimal bound)
{
    Tier result{.complete = left >= bound, .rest = left};
    if (step <= 0)
        return result;
    // With 1800 left, a step of 1000 and a bound of 1000, the count is 1 and the rest is 800: what
    // the steps did not use goes on to the next tier.
    result.count = ((left < bound ? left : bound) / step).floor().whole();
    result.count = std::max<std::int64_t>(result.count, 0);
    result.rest = left - step * result.count;
    return result;
}

} // namespace

std::optional<Mode> modeOf(const std::string& ui)
{
    const std::string mode = upper(trimmed(ui));
    if (mode == "HRS")
        return Mode::Hours;
    if (mode == "MOS")
        return Mode::Months;
    if (mode == "YRS")
        return Mode::Years;
    return std::nullopt;
}

Count countHours(Kind kind, const AccrualSettings& settings, const std::vector<const Thedata*>& lines,
                 bool qualifiedBefore)
{
    const Decimal Thedata::*paid = fieldsOf(kind).paid;
    Count count;
    const Thedata* previous = nullptr;
    for (const Thedata* line : lines) {
        if (settings.useskip) {
            if (qualifiedBefore)
                count.requalified = true;
            // Only a gap longer than `skipdays` is a break: with 90, a gap of 90 days carries on
            // and one of 91 starts again from 0. By the default settings, 1200 hours before a
            // break and 450 after it count as 450, but requalified, so tiers() takes `hrstorequal`
            // as the first step.
            if (previous && line->snp_wkend - previous->snp_wkend > settings.skipdays) {
                if (count.amount >= settings.hrs1stday)
                    count.requalified = true;
                count.amount = 0;
                count.used = 0;
            }
        }
        count.amount += line->snp_reghrs + line->snp_othrs + line->snp_dthrs;
        count.used += line->*paid;
        previous = line;
    }
    return count;
}

std::int64_t completedMonths(Date start, Date today)
{
    if (start.empty())
        start = today;
    std::int64_t months = 12 * (today.year() - start.year()) + (today.month() - start.month());
    if (today.month() == start.month() && today.day() < start.day())
        --months;
    return months;
}

std::int64_t completedYears(Date start, Date today)
{
    if (start.empty())
        start = today;
    std::int64_t years = today.year() - start.year();
    // Someone who started on 15 June four calendar years ago has 3 years on 14 June and 4 from the
    // next day.
    if (today.month() < start.month() || (today.month() == start.month() && today.day() < start.day()))
        --years;
    return years;
}

Tiers tiers(const AccrualSettings& settings, Decimal amount, bool requalified)
{
    const Decimal step = requalified ? settings.hrstorequal : settings.hrs1stday;
    if (amount < step)
        return {};
    Tiers result;
    // By default 1800 hours give one first step of 1000, leaving 800, then two second steps of
    // 400: 8 + 16 = 24 hours earned. `reached2` and `reached3` are measured against what the tier
    // before left, not against the whole amount.
    const Tier first = tier(amount, step, settings.reached1);
    result.first = first.count;
    if (settings.then1 && first.complete) {
        const Tier second = tier(first.rest, settings.hrs2nd, settings.reached2);
        result.second = second.count;
        if (settings.then2 && second.complete)
            result.third = tier(second.rest, settings.hrs3rd, settings.reached3).count;
    }
    result.earned =
        settings.earned1 * result.first + settings.earned2 * result.second + settings.earned3 * result.third;
    return result;
}

bool inWindow(const AccrualSettings& settings, Date weekEnding)
{
    if (settings.usestartdate && weekEnding < settings.astartdate)
        return false;
    return !(settings.useenddate && weekEnding > settings.aenddate);
}

std::vector<Benefit> accrue(Kind kind, const AccrualSettings& settings, const std::vector<Thedata>& history,
                            const Scope& scope, Date today)
{
    const std::optional<Mode> mode = modeOf(settings.ui);
    if (!mode)
        throw Refusal("Hours was not selected", "NOT HRS");
    const Fields fields = fieldsOf(kind);

    // Each employee's lines, by hash. The history comes by employee, so a line is most often the same employee's as
    // the line before it, and goes on that one's lines without a look-up.
    std::unordered_map<std::string_view, std::vector<const Thedata*>> lines;
    // Elements of an unordered_map stay in place when it grows, so this pointer holds across later
    // insertions. The string_view keys point into `history`, which outlives the map.
    std::vector<const Thedata*>* own = nullptr;
    std::string_view ownNumber;
    for (const Thedata& line : history) {
        if (!inWindow(settings, line.snp_wkend))
            continue;
        if (!own || line.snp_number != ownNumber) {
            own = &lines[line.snp_number];
            ownNumber = line.snp_number;
        }
        own->push_back(&line);
    }

    std::vector<Benefit> rows = scope.rows;
    std::unordered_map<std::string, std::size_t> firstRow;
    firstRow.reserve(rows.size());
    for (std::size_t at = 0; at < rows.size(); ++at) {
        rows[at].*fields.earned = 0;
        rows[at].*fields.used = 0;
        // When an employee has two rows, the first takes the result and the other keeps its zeros.
        // Positions are stored, not pointers, because adding rows below may move them in memory.
        firstRow.try_emplace(rows[at].emp_number, at);
    }

    static const std::vector<const Thedata*> none;
    for (const std::string& employee : scope.employees) {
        const auto found = firstRow.find(employee);
        if (found == firstRow.end()) {
            Benefit added;
            added.emp_number = employee;
            rows.push_back(added);
            firstRow.emplace(employee, rows.size() - 1);
        }
        Benefit& row = rows[firstRow.at(employee)];
        const auto theirs = lines.find(employee);
        const std::vector<const Thedata*>& mine = theirs == lines.end() ? none : theirs->second;

        Count count;
        if (*mode == Mode::Hours) {
            count = countHours(kind, settings, mine, row.*fields.qualified);
        } else {
            for (const Thedata* line : mine)
                count.used += line->*fields.paid;
            count.amount = *mode == Mode::Years ? completedYears(row.*fields.start, today)
                                                : completedMonths(row.*fields.start, today);
        }

        row.*fields.earned = tiers(settings, count.amount, count.requalified).earned;
        row.*fields.used = count.used;
        Decimal eligible = row.*fields.earned + row.*fields.previous - row.*fields.used - row.*fields.lost;
        // Hours over the cap move to the lost field: 80 earned + 60 previous - 10 used = 130
        // against a cap of 120 adds 10 to it. A second run on the same data then comes to 120 and
        // loses nothing more. A cap of 0 means none.
        if (settings.maxhrs > 0 && eligible > settings.maxhrs) {
            row.*fields.lost += eligible - settings.maxhrs;
            eligible = settings.maxhrs;
        }
        row.*fields.eligible = eligible;
    }
    return rows;
}

} // namespace talvs::benefits
