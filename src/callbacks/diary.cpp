/*
 * Checks typed times and AP marks, ranks the appointments of a day and builds the two listings.
 * The ranking exists twice, as text in sortMark() for rows in memory and as query terms in
 * appointmentOrder() for a cursor, so a change to one must be made in the other. Both listings
 * filter with ofStaffer() and take their subtitle from whose().
 */
#include "callbacks/diary.h"

#include "callbacks/tables.h"
#include "platform/core/text.h"
#include "platform/store/query.h"

#include <algorithm>
#include <charconv>

namespace talvs::callbacks {
namespace {

/// The whole number that a piece of text spells after its blanks, 0 when none: "9 " gives 9.
int numberIn(std::string_view text)
{
    const std::string digits = trimmed(text);
    int number = 0;
    // Reading stops at the first character that is not a digit, and number stays 0 when there is
    // none. A leading minus is accepted, which is why clockTime() also tests for minutes below 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

std::string twoDigits(int number)
{
    return number < 10 ? "0" + std::to_string(number) : std::to_string(number);
}

/// Whose rows a listing holds, for its subtitle.
std::string whose(std::string_view staffer, bool everyStaffer)
{
    if (everyStaffer)
        return "Every staff member";
    const std::string initials = upper(trimmed(staffer));
    return initials.empty() ? "Without initials" : "Staff member " + initials;
}

} // namespace

std::optional<std::string> clockTime(std::string_view typed, bool zeroAllowed)
{
    // Padding keeps the second substr within the text for a short entry. "8 :15" gives hour 8 and
    // minutes 15, returned as "08:15".
    const std::string text = padded(typed, 5);
    const int hour = numberIn(text.substr(0, 2));
    const int minutes = numberIn(text.substr(3, 2));
    const bool valid =
        (hour >= 1 && hour <= 24 && minutes >= 0 && minutes <= 59) || (zeroAllowed && hour == 0 && minutes == 0);
    if (!valid)
        return std::nullopt;
    return twoDigits(hour) + ":" + twoDigits(minutes);
}

std::optional<std::string> amPm(std::string_view typed)
{
    std::string entry = upper(trimmed(typed));
    if (entry.empty() || entry == "A" || entry == "P")
        return entry;
    return std::nullopt;
}

std::string sortMark(const Apptstaf& appointment)
{
    // 12:30 marked A or left blank gives "1" and so comes before 01:00 A; 12:30 P gives "B" and
    // comes before 01:00 P.
    const bool twelve = numberIn(left(appointment.starthr, 2)) == 12;
    const std::string mark = upper(trimmed(appointment.ampm));
    if (twelve)
        return mark == "P" ? "B" : "1";
    return mark;
}

Order appointmentOrder()
{
    const Term marked = upper(trimmed(col(&Apptstaf::ampm)));
    const Term afternoon = marked == "P";
    const Term twelve = val(left(col(&Apptstaf::starthr), 2)) == 12;
    // The marks "", "1", "A", "B", "P" in turn: afternoon or not; within the morning "A" after the others; and "1"
    // after the blank mark, but "B" before "P".
    return {&Apptstaf::date, afternoon, marked == "A" && !twelve, twelve != afternoon, &Apptstaf::starthr};
}

Order taskOrder()
{
    return {upper(trimmed(col(&Taskstaf::intial))), &Taskstaf::date};
}

Term ofStaffer(const ColumnRef& initials, std::string_view staffer)
{
    // Both sides are trimmed and upper-cased, so "ab " matches "AB". Blank initials match only
    // rows whose initials are blank; a caller that wants every row leaves this term out.
    return upper(trimmed(col(initials))) == Term(upper(trimmed(staffer)));
}

Report appointmentListing(const Database& db, std::string_view staffer, DateRange range)
{
    auto query = db.from(apptstaf).where(col(&Apptstaf::date).within(range));
    if (!trimmed(staffer).empty())
        query = query.where(ofStaffer(&Apptstaf::intial, staffer));
    std::vector<Apptstaf> rows = query.all();
    // The stable sort keeps rows with equal date, mark and start time in the order the query gave
    // them.
    std::ranges::stable_sort(rows, [](const Apptstaf& a, const Apptstaf& b) {
        return std::tuple(a.date, sortMark(a), a.starthr) < std::tuple(b.date, sortMark(b), b.starthr);
    });
    return Report{"apptstaf", std::move(rows)}
        .set("sdate", range.first)
        .set("fdate", range.last)
        .set("who", whose(staffer, trimmed(staffer).empty()));
}

Report taskListing(const Database& db, std::string_view staffer, bool everyStaffer, DateRange range)
{
    auto query = db.from(taskstaf).where(col(&Taskstaf::date).within(range)).orderBy(taskOrder());
    // Blank initials do not mean everyone here: with everyStaffer false they list the tasks that
    // carry no initials.
    if (!everyStaffer)
        query = query.where(ofStaffer(&Taskstaf::intial, staffer));
    return Report{"taskstaf", query.all()}
        .set("sdate", range.first)
        .set("fdate", range.last)
        .set("who", whose(staffer, everyStaffer));
}

} // namespace talvs::callbacks
