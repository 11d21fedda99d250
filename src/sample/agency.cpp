/*
 * Builds the sample agency by playing its history forward from founding to today.
 * createSampleAgency makes the data directory and its users, then fillAgency sets up the company,
 * clients and people, runs the earlier payroll weeks from the oldest on, and leaves the current
 * week with its timecards generated. The Founding record carries the database, size, dates, users
 * and inventor through the steps, and BackOffice keeps the books between the weeks.
 */
#include "sample/agency.h"

#include "data/users.h"
#include "platform/core/secrets.h"
#include "platform/core/text.h"
#include "sample/back_office.h"
#include "sample/clients.h"
#include "sample/company.h"
#include "sample/diary.h"
#include "sample/people.h"
#include "sample/week.h"

namespace talvs::sample {
namespace {

// Fixed, so that the invented clients and people come out the same for the same size and day.
constexpr std::uint64_t seed = 1;
constexpr std::size_t passwordLength = 8;

/// The earlier weeks, the oldest first. The check history holds one year, so they begin no sooner than today's.
std::vector<PayDates> earlierWeeks(Date today, int count)
{
    // Counts down to 1, so the oldest week comes first; a count of 3 tries 3, 2 and 1 weeks ago.
    // Early in January the list can be empty, and no past week is then run.
    std::vector<PayDates> weeks;
    for (int ago = count; ago > 0; --ago) {
        if (const PayDates dates = earlierWeek(today, ago); dates.checkDate.year() == today.year())
            weeks.push_back(dates);
    }
    return weeks;
}

/// Colleagues to take orders. Nobody knows their passwords until the administrator sets new ones.
void addStaffers(const Database& db)
{
    for (const auto& [name, initials] : {std::pair("DANA", "DKW"), std::pair("MARCUS", "MLO")}) {
        Datadict user{.name = name, .password = storedPassword(randomHex(longestPassword)), .intial = initials};
        setRights(user, Rights::administrator().without(Right::ViewStaff));
        db.insert(datadict, user);
    }
}

} // namespace

Size sizeFor(int people)
{
    if (people < tiny.people || people > mostPeople) {
        throw Refusal("A sample agency has from " + std::to_string(tiny.people) + " to " + std::to_string(mostPeople) +
                      " people.");
    }
    const Size& model = people < small.people ? tiny : people < large.people ? small : large;
    // Clients and workers grow at the large model's ratio, in whole numbers, but never fall below
    // the chosen model's own. If large had 1000 people and 100 clients, 570 people would give 570
    // / 10 = 57 clients. Large must not have more clients or workers than people, or the divisor
    // would be zero.
    return {.people = people,
            .clients = std::max(model.clients, people / (large.people / large.clients)),
            .working = std::max(model.working, people / (large.people / large.working)),
            .weeks = model.weeks,
            .load = model.load};
}

void fillAgency(const Database& db, const Size& size, Date today, Progress& progress)
{
    // The books open on the first day of the seven that end with the oldest requested week, even
    // when earlierWeeks drops that week for its year.
    Founding founding{.db = db,
                      .size = size,
                      .today = today,
                      .booksOpened = earlierWeek(today, size.weeks).weekEnding - 6,
                      .users = db.from(datadict).all(),
                      .invent = Inventor(seed)};
    db.transaction([&] {
        setUpCompany(founding);
        progress.phase("Clients and job orders");
        const Orders orders = addClients(founding);
        progress.phase("People and assignments");
        addPeople(founding, orders);
    });
    BackOffice office(founding);
    office.open();
    const std::vector<PayDates> weeks = earlierWeeks(today, size.weeks);
    for (auto week = weeks.begin(); week != weeks.end(); ++week) {
        progress.phase("The week ending " + week->weekEnding.text());
        Week(db, *week, size.load).runWhole();
        // The following week lets the back office see a quarter's last payday coming; the last
        // week has none.
        office.afterWeek(*week, std::next(week) == weeks.end() ? std::nullopt : std::optional(*std::next(week)));
    }
    Week(db, thisWeek(today), size.load, today).generateTimecards();
    progress.phase("The books");
    office.close();
    fillOfficeDiary(founding);
}

LogIn createSampleAgency(const std::filesystem::path& directory, const Size& size, Date today, Progress& progress,
                         const std::string& postgres)
{
    const LogIn administrator{"SAMPLE", upper(randomHex(passwordLength))};
    const Database db = createAgency(directory, {.companyName = companyName,
                                                 .administrator = administrator,
                                                 .initials = administratorInitials,
                                                 .postgres = postgres});
    // Must precede fillAgency, which reads the users once at its start.
    addStaffers(db);
    fillAgency(db, size, today, progress);
    return administrator;
}

} // namespace talvs::sample
