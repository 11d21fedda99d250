/*
 * Produces the job listing and keeps the criteria a user last chose for it. selectedBy turns the
 * criteria into a condition, uncountedOrders reads the matching orders with client and skill, and
 * countAssignments adds the number of assignments in each status. jobListing finally groups the
 * rows by status and hands them to the report. Loading and saving the criteria both run through
 * eachSetting, so they use the same names.
 */
#include "joborders/listing.h"

#include "data/assignments.h"
#include "data/clients.h"
#include "data/code_tables.h"
#include "data/settings.h"

namespace talvs::joborders {
namespace {

using S = OrderSummary;

// Reads the assignments once and finds the counter through the status: three confirmed and one
// left message on an order make emphave 3 and numlpm 1. A status without an entry in the map is
// not counted.
void countAssignments(const Database& db, const Term& which, std::vector<OrderSummary>& summaries)
{
    static const std::map<std::string, std::int64_t S::*, std::less<>> counters{
        {status::confirmed, &S::emphave}, {status::interested, &S::numint}, {status::leftMessage, &S::numlpm},
        {status::accepted, &S::numacc},   {status::rejected, &S::numrej},   {status::pending, &S::numpen},
        {status::available, &S::numavl}};

    // Points into summaries, so the vector must not grow or be sorted while this map is in use.
    std::map<std::string, OrderSummary*, std::less<>> byJob;
    for (OrderSummary& summary : summaries)
        byJob.try_emplace(summary.jobno, &summary);
    db.from(prassign)
        .where(db.from(joborder).where(which).holds(&Joborder::jobno, &Prassign::jobno))
        .only({&Prassign::jobno, &Prassign::emp_status})
        .each([&](const Prassign& assignment) {
            const auto summary = byJob.find(assignment.jobno);
            const auto counter = counters.find(assignment.emp_status);
            // An order may be missing here although it meets the condition, because
            // uncountedOrders drops those whose client or skill is not on file.
            if (summary != byJob.end() && counter != counters.end())
                ++(summary->second->*counter->second);
        });
}

// Each ticked status brings its own date test. With "Open" ticked and byOrderDate set, open orders
// need an order date within openDates, while another ticked status needs its date within
// otherDates. The condition starts as false, so with nothing ticked no order is selected.
Term selectedBy(const ListingCriteria& criteria)
{
    const Term openDate = criteria.byOrderDate ? &Joborder::orddate : &Joborder::startdate;
    const Term otherDate = criteria.byEndDate ? &Joborder::enddate : &Joborder::jobstatusd;
    Term selected = false;
    for (std::size_t i = 0; i < jobStatuses.size(); ++i) {
        const std::string text = jobStatuses[i].text;
        const Term inRange =
            text == job_status::open ? openDate.within(criteria.openDates) : otherDate.within(criteria.otherDates);
        if (criteria.statuses[i])
            selected = selected || (col(&Joborder::jobstatus) == text && inRange);
    }
    return selected;
}

/// Calls `visit` with the name under which each criterion is saved, and with the criterion.
void eachSetting(ListingCriteria& criteria, const auto& visit)
{
    // Paired with jobStatuses by position: if that list is reordered, saved ticks come back on the
    // wrong statuses. A name changed here loses touch with the value saved under the old one.
    constexpr std::array<const char*, jobStatuses.size()> statusNames{
        "mxxxopen", "mxxxreop", "mxxxpend", "mxxxfil", "mxxxcanc", "mxxxclfil", "mxxxcompfil", "mxxxcantfil"};
    const auto named = [&](const char* name, auto& value) { visit(std::string(jobListingCriteria) + name, value); };
    for (std::size_t i = 0; i < statusNames.size(); ++i)
        named(statusNames[i], criteria.statuses[i]);
    named("mxxxord", criteria.byOrderDate);
    named("mxxxend", criteria.byEndDate);
    named("mxxxsdate", criteria.openDates.first);
    named("mxxxfdate", criteria.openDates.last);
    named("mxxxsdate2", criteria.otherDates.first);
    named("mxxxfdate2", criteria.otherDates.last);
}

} // namespace

std::vector<OrderSummary> uncountedOrders(const Database& db, const Term& which)
{
    using J = Joborder;
    // Nothing else is read from the orders, so a further column of OrderSummary that copyByName is
    // to fill must be added here as well.
    const ColumnRefs listed{&J::jobno,   &J::custno,  &J::skillcode, &J::title,     &J::startdate,
                            &J::enddate, &J::orddate, &J::empneed,   &J::payrate,   &J::billrate,
                            &J::qtype,   &J::tookit,  &J::jobstatus, &J::jobstatusd};
    std::vector<OrderSummary> summaries;
    db.reading([&] {
        const auto clients = db.from(arcustmr)
                                 .where(db.from(joborder).where(which).holds(&Joborder::custno, &Arcustmr::number))
                                 .only({&Arcustmr::number, &Arcustmr::name, &Arcustmr::location})
                                 .byKey(&Arcustmr::number);
        const auto skills = db.from(prskill).byKey(&Prskill::skill_code);
        db.from(joborder).where(which).only(listed).each([&](const Joborder& order) {
            const auto client = clients.find(order.custno);
            const auto skill = skills.find(order.skillcode);
            if (client == clients.end() || skill == skills.end())
                return;
            // Copies the columns that both records have by name. Name and location come from the
            // client, and the title is settled last because it may fall back on the skill's text.
            OrderSummary& summary = summaries.emplace_back(copyByName<OrderSummary>(order));
            summary.name = client->second.name;
            summary.location = client->second.location;
            summary.title = jobTitle(order, skill->second.skill_text);
        });
    });
    std::ranges::stable_sort(summaries, {}, [](const S& row) { return std::tie(row.name, row.jobno); });
    return summaries;
}

std::vector<OrderSummary> orderSummaries(const Database& db, const Term& which)
{
    std::vector<OrderSummary> summaries;
    // Puts the orders and their counts under one reading, around the one that uncountedOrders
    // opens itself.
    db.reading([&] {
        summaries = uncountedOrders(db, which);
        countAssignments(db, which, summaries);
    });
    return summaries;
}

ListingCriteria savedCriteria(const Database& home, Date today)
{
    ListingCriteria criteria{.openDates = {today, today}, .otherDates = {today, today}};
    eachSetting(criteria, [&]<class T>(const std::string& name, T& value) {
        // The value already in place serves as the default, so each setting never saved falls back
        // by itself to unticked or today.
        value = home.get(Setting<T>{name, value});
    });
    return criteria;
}

void saveCriteria(const Database& home, ListingCriteria criteria)
{
    // One transaction keeps a failure halfway from leaving new ticks beside old dates.
    home.transaction([&] {
        eachSetting(criteria,
                    [&]<class T>(const std::string& name, const T& value) { home.set(Setting<T>{name}, value); });
    });
}

Report jobListing(const Database& db, const ListingCriteria& criteria, const std::set<std::string>& jobTypes,
                  Listing form)
{
    std::vector<OrderSummary> rows = orderSummaries(db, selectedBy(criteria) && col(&Joborder::qtype).in(jobTypes));
    // The sort is stable, so within a status the rows keep their order by client name and job
    // number. Statuses come in the order of their text, not in that of jobStatuses.
    std::ranges::stable_sort(rows, {}, &S::jobstatus);
    return Report{form == Listing::Summary ? "allordersum" : "allorders", std::move(rows)}
        .summaryOnly(form == Listing::Summary)
        .set("sdate", criteria.openDates.first)
        .set("fdate", criteria.openDates.last)
        .set("sdate2", criteria.otherDates.first)
        .set("fdate2", criteria.otherDates.last)
        .set("jobstord", criteria.byOrderDate)
        .set("jobstend", criteria.byEndDate);
}

} // namespace talvs::joborders
