/*
 * Gathers what a job order asks of candidates from the order and its criteria rows into one
 * Criteria value. Both readers start from readFixedCriteria(); the full one then adds screens,
 * tests, keywords, titles, cities and zips as the switches allow, while the industrial one narrows
 * the result. Orders and employees are turned into availability bits by the same function, so that
 * the two sets can be compared.
 */
#include "matching/criteria.h"

#include "assignments/lookups.h"
#include "data/company.h"
#include "platform/core/text.h"

namespace talvs::matching {

namespace {

constexpr int daysPerWeek = 7;

// `column` picks the asked or the offered side of each catalogue entry. The bit positions follow
// the catalogue order, general ticks before shifts, and allShifts() relies on that order.
template <class R>
AvailabilitySet ticksOf(const R& row, bool R::*Availability::*column)
{
    AvailabilitySet ticks;
    std::size_t position = 0;
    for (const auto* flags : {&generalAvailability(), &shiftAvailability()}) {
        for (const Availability& flag : *flags)
            ticks.set(position++, row.*(flag.*column));
    }
    return ticks;
}

std::vector<Screening> screeningsOf(const Joborder& order, const Prclient& company, Date today)
{
    std::vector<Screening> screenings;
    // With 30 days of validity, a clearance dated 30 days before `today` is the oldest that still
    // counts.
    const auto ask = [&](bool asked, Date Premplo2::*cleared, std::int64_t daysValid) {
        if (asked)
            screenings.push_back({cleared, today - static_cast<int>(daysValid)});
    };
    ask(order.ds, &Premplo2::ds, company.ds);
    ask(order.lp, &Premplo2::lp, company.lp);
    ask(order.sp, &Premplo2::sp, company.sp);
    return screenings;
}

// The result points into `sections`, so that list must outlive the criteria.
std::vector<WeightedSection> weighted(const std::vector<SkillSection>& sections, const Cquery& weights)
{
    std::vector<WeightedSection> inUse;
    for (const SkillSection& section : sections) {
        if (weights.*section.weight > 0)
            inUse.push_back({&section, weights.*section.weight});
    }
    return inUse;
}

std::vector<std::string> keywordsOf(const Jresume& row)
{
    std::vector<std::string> keywords;
    for (int i = 0; i < Jresume::keywords; ++i) {
        // A keyword needs both its tick and some text; a ticked blank is passed over.
        if (row.c[i] && !isBlank(row.p[i]))
            keywords.push_back(upper(trimmed(row.p[i])));
    }
    return keywords;
}

template <class R, class Owner>
std::vector<R> namedRows(const Database& db, const Table<R>& table, const std::string& jobno, std::string Owner::*name)
{
    std::vector<R> rows = db.from(table).where(&R::jobno, jobno).all();
    for (R& row : rows)
        row.*name = trimmed(row.*name);
    return rows;
}

/// What the order itself and its fixed-skill row ask for.
Criteria readFixedCriteria(const Database& db, const std::string& jobno, Date today)
{
    Criteria criteria{.order = assignments::requireJobOrder(db, jobno)};
    const Joborder& order = criteria.order;
    // 2 weeks give a date 14 days back; 0 leaves the date empty, which asks for no recent contact.
    if (order.wkstoser > 0)
        criteria.contactedAfter = today - daysPerWeek * static_cast<int>(order.wkstoser);
    criteria.screenings = screeningsOf(order, readCompany(db), today);
    criteria.availability = askedBy(order);

    const Cquery fixed = db.find(cquery, &Cquery::jobno, jobno).value_or(Cquery{});
    // Copied whatever the two switches say: the section lists below decide which of these
    // requirements count.
    criteria.skills = fixed;
    if (fixed.includei)
        criteria.industrial = weighted(industrialSections(), fixed);
    if (fixed.includec)
        criteria.clerical = weighted(clericalSections(), fixed);
    return criteria;
}

} // namespace

AvailabilitySet askedBy(const Joborder& order)
{
    return ticksOf(order, &Availability::asked);
}

AvailabilitySet offeredBy(const Premploy& employee)
{
    return ticksOf(employee, &Availability::offered);
}

AvailabilitySet allShifts()
{
    // Shifting eleven set bits up by the eight general ticks leaves bits 8 to 10, the shifts.
    return ~AvailabilitySet() << generalAvailability().size();
}

Criteria readCriteria(const Database& db, const std::string& jobno, Date today)
{
    Criteria criteria = readFixedCriteria(db, jobno, today);
    criteria.screens = db.from(jquery).where(&Jquery::jobno, jobno).where(&Jquery::include, true).all();

    const Jresume switches = db.find(jresume, &Jresume::jobno, jobno).value_or(Jresume{});
    if (switches.inctest)
        criteria.tests = namedRows(db, jsoft, jobno, &Jsoft::softname);
    // Assigned even when no keyword qualifies, since an empty list and no list mean different
    // things.
    if (switches.include)
        criteria.keywords = keywordsOf(switches);
    if (switches.inctitle)
        criteria.optionalSkills = namedRows(db, jtitle, jobno, &Jtitle::title);
    if (switches.inccity) {
        for (const Jcity& row : namedRows(db, jcity, jobno, &Jcity::city))
            criteria.locations.push_back(row.city);
    }
    if (switches.inczip)
        criteria.zips.emplace(criteria.order);
    return criteria;
}

Criteria readIndustrialCriteria(const Database& db, const std::string& jobno, Date today)
{
    Criteria criteria = readFixedCriteria(db, jobno, today);
    // An order that asks for bits 2 and 9 keeps only 9, so general availability turns nobody down
    // here.
    criteria.availability &= allShifts();
    // The members that readFixedCriteria() does not fill are still empty, so only the clerical
    // sections have to be taken out.
    criteria.clerical.clear();
    return criteria;
}

} // namespace talvs::matching
