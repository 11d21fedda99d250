#include "matching/search.h"

#include "assignments/lookups.h"
#include "joborders/staffing.h"
#include "matching/pool.h"
#include "matching/scoring.h"
#include "platform/core/progress_caption.h"

namespace talvs::matching {

namespace {

constexpr std::size_t m_assign2 = 100'000; // the most that one search selects
constexpr std::size_t automaticLimit = 195;
constexpr std::size_t rowsPerWrite = 1'000; // assignments are wide: only so many are in memory at once

struct Match {
    const Candidate* person;
    Score score{};
};
using Matches = std::vector<Match>;

/// A phase that goes through people and names the one it has come to.
class Pass {
public:
    Pass(Progress& progress, std::string caption, std::size_t people)
        : progress_(progress), caption_(std::move(caption))
    {
        progress_.phase(caption_, people);
    }

    void reach(const Candidate& person)
    {
        constexpr std::size_t peoplePerCaption = 250; // more often than anyone can read
        if (reached_++ % peoplePerCaption == 0)
            recaption(progress_, caption_ + person.number + " " + person.name);
        progress_.step();
    }

private:
    Progress& progress_;
    std::string caption_;
    std::size_t reached_ = 0;
};

/// Goes through the matches in order, and drops those to which `keep` says no.
void sift(Matches& matches, Progress& progress, const std::string& caption, const std::function<bool(Match&)>& keep)
{
    Pass pass(progress, caption, matches.size());
    Matches kept;
    for (Match& match : matches) {
        pass.reach(*match.person);
        if (keep(match))
            kept.push_back(match);
    }
    matches = std::move(kept);
}

void keepFirst(Matches& matches, std::size_t limit)
{
    matches.resize(std::min(matches.size(), limit));
}

/// Call it inside the transaction that writes, so that two searches at once propose nobody twice.
EmployeeNumbers peopleOn(const Database& db, const std::string& jobno)
{
    EmployeeNumbers numbers;
    db.from(prassign).where(&Prassign::jobno, jobno).only({&Prassign::emp_number}).each([&](const Prassign& row) {
        numbers.insert(row.emp_number);
    });
    return numbers;
}

/// What all the proposals of a run have in common.
Prassign proposalOn(const Joborder& order)
{
    Prassign proposal = joborders::proposalOf(order, {});
    proposal.selected = proposal.cqual = true;
    return proposal;
}

/// Stores a copy of `pattern` for each match, under consecutive keys.
void propose(const Database& db, const Matches& matches, const Prassign& pattern, Progress& progress)
{
    if (matches.empty())
        return;
    const std::string adding = "Last Phase -- Adding Assignment: ";
    progress.phase(adding, matches.size());
    std::int64_t key = newAssignmentId(db, std::ssize(matches));
    std::vector<Prassign> rows;
    for (const Match& match : matches) {
        Prassign& row = rows.emplace_back(pattern);
        row.record_id = key++;
        row.emp_number = match.person->number;
        row.prinum = match.score.points.scaled(0);
        progress.step();
        if (rows.size() == rowsPerWrite || &match == &matches.back()) {
            recaption(progress, adding + row.emp_number);
            db.insertAll(prassign, rows);
            rows.clear();
        }
    }
}

/// The nine steps before the scoring, on one bar.
class Preparation {
public:
    explicit Preparation(Progress& progress) : progress_(progress) { progress_.phase({}, steps); }

    void next(const std::string& caption)
    {
        recaption(progress_, caption);
        progress_.step();
    }

private:
    static constexpr std::size_t steps = 9;

    Progress& progress_;
};

/// Those who have both a second record and check lists, in the order of their check lists.
Matches withFullRecords(const std::vector<Candidate>& people)
{
    Matches matches;
    for (const Candidate& person : people) {
        if (person.screenings.rowId != 0 && person.skills.rowId != 0)
            matches.push_back({&person});
    }
    std::ranges::sort(matches, {}, [](const Match& match) { return match.person->skills.rowId; });
    return matches;
}

void selectQualified(Matches& matches, const Criteria& criteria, Progress& progress)
{
    sift(matches, progress, "Phase I -- ", [&](Match& match) {
        match.score = gateScore(criteria, *match.person);
        return match.score.qualified;
    });
    sift(matches, progress, "Phase II -- ", [&](Match& match) {
        addSections(match.score, criteria, *match.person);
        return match.score.merits();
    });
    keepFirst(matches, m_assign2);
}

void enterBestFirst(const Database& db, const std::string& jobno, Matches& matches, Progress& progress)
{
    const Joborder order = assignments::requireJobOrder(db, jobno);
    const EmployeeNumbers onOrder = peopleOn(db, jobno);
    sift(matches, progress, "Phase III -- ",
         [&](const Match& match) { return !onOrder.contains(match.person->number); });

    progress.phase("Phase IV -- ");
    std::ranges::stable_sort(matches, std::greater{}, [](const Match& match) { return match.score.points; });
    propose(db, matches, proposalOn(order), progress);
}

void enterByNumber(const Database& db, const std::string& jobno, Matches& matches, Progress& progress)
{
    const Joborder order = assignments::requireJobOrder(db, jobno);
    Prassign pattern = proposalOn(order);
    pattern.enddate = order.enddate;
    pattern.esthrs = 0;
    pattern.tookit = pattern.lednum = pattern.ledname = "";

    const EmployeeNumbers onOrder = peopleOn(db, jobno);
    std::erase_if(matches, [&](const Match& match) { return onOrder.contains(match.person->number); });
    std::ranges::sort(matches, {}, [](const Match& match) { return match.person->number; });
    propose(db, matches, pattern, progress);
}

} // namespace

std::size_t srchstart(const Database& db, const std::string& jobno, const std::set<std::string>& statusCodes,
                      Date today, Progress& progress)
{
    Criteria criteria;
    std::vector<Candidate> people;
    Preparation preparation(progress);
    db.reading([&] {
        preparation.next("Loading criteria -- Phase I");
        criteria = readCriteria(db, jobno, today);
        preparation.next("Reading contacts -- Phase II");
        const auto contacted = recentlyContacted(db, criteria);
        for (const char* caption : {"Indexing contacts -- Phase III", "Preparing proposals -- Phase IV",
                                    "Selecting statuses -- Phase V", "Preparing pool -- Phase VI"})
            preparation.next(caption);
        preparation.next("Reading skills -- Phase VII");
        // Whoever fails the screenings or the first stage is dropped as soon as that is known, so that the widest rows
        // are read for few. Before the answers are read, the first stage goes without them.
        Criteria unanswered = criteria;
        unanswered.screens.clear();
        const auto passing = [](const Criteria& known) {
            return [&known](const Candidate& person) {
                return person.screenings.rowId != 0 && isScreened(known, person) && gateScore(known, person).qualified;
            };
        };
        people = readPool(db, criteria, statusCodes, contacted, {passing(unanswered), passing(criteria)});
    });
    preparation.next("Building pool -- Phase VIII");
    Matches matches = withFullRecords(people);
    preparation.next("Checking screenings -- Phase IX");
    std::erase_if(matches, [&](const Match& match) { return !isScreened(criteria, *match.person); });

    selectQualified(matches, criteria, progress);
    db.transaction([&] { enterBestFirst(db, jobno, matches, progress); });
    progress.phase("Employee Search Is Complete");
    return matches.size();
}

std::size_t doiquery(const Database& db, const std::string& jobno, Date today, Progress& progress)
{
    Criteria criteria;
    std::vector<Candidate> people;
    db.reading([&] {
        criteria = readIndustrialCriteria(db, jobno, today);
        if (!criteria.industrial.empty())
            people = readPool(db, criteria, {status::available}, recentlyContacted(db, criteria));
    });
    if (people.empty())
        return 0;

    Matches matches;
    for (const Candidate& person : people)
        matches.push_back({&person});
    sift(matches, progress, {}, [&](Match& match) {
        match.score = industrialScore(criteria, *match.person);
        return match.score.merits();
    });
    keepFirst(matches, automaticLimit);
    db.transaction([&] { enterByNumber(db, jobno, matches, progress); });
    return matches.size();
}

} // namespace talvs::matching
