// The candidate search with 100,000 people on file, all of them available. The counters ending in _ms are
// milliseconds: candidate_search_ms, a search with every kind of criterion switched on, beside a bare read of the
// columns that it asks for from the nine tables of people (candidate_search_vs_bare), and
// candidate_search_no_criteria_ms, which proposes everybody, beside a bare loop writing the same proposals
// (candidate_search_no_criteria_vs_floor). The times are also printed on lines of their own, as name and value.

#include "bare_read.h"
#include "best_time.h"
#include "data/assignments.h"
#include "data/company.h"
#include "data/contacts.h"
#include "data/schema.h"
#include "data/skill_catalogue.h"
#include "floor.h"
#include "matching/search.h"
#include "platform/core/clock.h"
#include "platform/store/data_files.h"
#include "run_size.h"
#include "support/test_database.h"

#include <benchmark/benchmark.h>

#include <iomanip>
#include <iostream>

namespace talvs {
namespace {

const int people = sized(100'000, 300);
const int peoplePerBatch = sized(2'000, 100);
const Date today{2026, 3, 11};

/// Makes up people and all their records, a batch at a time.
class Applicants {
public:
    void hire(const Database& db, int first)
    {
        numbers_.clear();
        for (int n = first; n < first + peoplePerBatch; ++n)
            numbers_.push_back(std::to_string(100'000'000 + n * 7'919LL % 800'000'011));

        give(db, premploy, 100, [&](Premploy& person) {
            person.emp_name = words(2);
            person.emp_addr = words(3);
            person.emp_genmem = words(30);
            person.emp_zip = std::to_string(random_.between(19'000, 19'499));
            person.emp_status = status::available;
            person.car = chance(80);
            person.shift_1 = chance(90);
        });
        give(db, premplo2, 100, [&](Premplo2& row) { row.ds = daysAgo(400); });
        give(db, pallskill, 100, [&](Pallskill& skills) { tickSome(skills); });
        give(db, prcontac, 100, [&](Prcontac& contact) { contact.con_date = daysAgo(200), contact.notes = words(10); });
        give(db, resumes, 50, [&](Resumes& resume) { resume.resume2 = words(150) + (chance(70) ? " Forklift" : ""); });
        give(db, equery, 50, [&](Equery& answers) {
            answers.wskill = "A";
            std::ranges::generate(answers.l, [&] { return chance(60); });
        });
        give(db, prsoftsk, 80, [&](Prsoftsk& test) { test.softname = "Safety", test.scrm = random_.between(40, 100); });
        give(db, pradskl, 80, [&](Pradskl& skill) { skill.sname = "First Aid"; });
        for (const char* city : {"Media", "Paoli"})
            give(db, prcity, 80, [&](Prcity& location) { location.city = city; });
    }

private:
    /// A row for so many per cent of the batch.
    template <class R>
    void give(const Database& db, const Table<R>& table, int percent, const auto& fill)
    {
        std::vector<R> rows;
        for (const std::string& number : numbers_) {
            if (chance(percent))
                fill(rows.emplace_back(R{.emp_number = number}));
        }
        db.insertAll(table, rows);
    }

    void tickSome(FixedSkills& skills)
    {
        for (const ColumnInfo& column : recordType<FixedSkills>().columns()) {
            if (column.kind == Kind::Flag)
                column.set(skills, chance(30));
        }
        skills.forklift = chance(70);
        skills.wpm_s = random_.between(15, 90);
    }

    std::string words(int count)
    {
        std::string text;
        while (count-- > 0) {
            for (auto letters = random_.between(3, 8); letters > 0; --letters)
                text += static_cast<char>(random_.between('a', 'z'));
            text += ' ';
        }
        return text;
    }

    bool chance(int percent) { return random_.between(1, 100) <= percent; }
    Date daysAgo(int most) { return today - static_cast<int>(random_.between(0, most)); }

    Random random_{1};
    std::vector<std::string> numbers_;
};

void placeDemandingOrder(const Database& db, const std::string& jobno)
{
    db.insert(prclient, {.ds = 365});
    db.insert(joborder, {.jobno = jobno,
                         .shift_1 = true,
                         .ds = true,
                         .wkstoser = 26,
                         .zip = {"190", "191", "192", "193"},
                         .car = true});
    Cquery fixed{.jobno = jobno, .includei = true, .includec = true};
    fixed.forklift = true;
    fixed.wpm_s = 20;
    for (const auto* sections : {&industrialSections(), &clericalSections()}) {
        for (const SkillSection& section : *sections)
            fixed.*section.weight = 3;
    }
    db.insert(cquery, fixed);
    db.insert(jresume, {.jobno = jobno,
                        .p = {"forklift"},
                        .c = {true},
                        .include = true,
                        .inctest = true,
                        .inctitle = true,
                        .inccity = true,
                        .inczip = true});
    Jquery screen{.jobno = jobno, .include = true, .pri_ = {1, 2}};
    screen.wskill = "A";
    db.insert(jquery, screen);
    Jsoft test{.jobno = jobno};
    test.softname = "Safety";
    test.scrm = 50;
    db.insert(jsoft, test);
    db.insert(jtitle, {.jobno = jobno, .title = "First Aid"});
    db.insert(jcity, {.jobno = jobno, .city = "Media"});
}

/// The columns that the search with every criterion reads, each table read whole by a bare statement: those of the
/// employees that its order asks about, the screenings, the contacts' dates, the resumes, every industrial skill and
/// the one clerical skill that the order requires, the answers to the weighted screens, the tests, the other skills
/// and the cities.
std::string bareSkillColumns()
{
    std::string names = "emp_number";
    const RecordType& type = recordType<FixedSkills>();
    for (const SkillSection& section : industrialSections()) {
        for (const SkillGroup& group : section.groups) {
            for (const SkillItem& item : group.items)
                names += ", " + type[item.column].name;
            for (const SkillCount& count : group.counts)
                names += ", " + type[count.column].name;
            for (const SpeedTest& test : group.tests)
                names += ", " + type[test.speed].name + ", " + type[test.percent].name;
        }
    }
    return names + ", wpm_s";
}

double bareReadOfPeople(const std::filesystem::path& file)
{
    std::string answers = "emp_number, wskill";
    for (int item = 1; item <= 2 * skillItemsPerSection; ++item) // the two sections that the screen weighs
        answers += ", l" + std::to_string(item);
    const std::vector<std::string> statements{
        "SELECT emp_number, emp_name, emp_zip, emp_status, car, shift_1 FROM premploy",
        "SELECT emp_number, ds, lp, sp FROM premplo2",
        "SELECT emp_number, con_date FROM prcontac",
        "SELECT emp_number, resume2 FROM resumes",
        "SELECT " + bareSkillColumns() + " FROM pallskill",
        "SELECT " + answers + " FROM equery",
        "SELECT emp_number, softname, scrm, scrg, scra FROM prsoftsk",
        "SELECT emp_number, sname, date FROM pradskl",
        "SELECT emp_number, city FROM prcity",
    };
    BestTime bare;
    for (int run = 0; run < repeats(3); ++run) {
        bare.run([&] {
            for (const std::string& sql : statements)
                bareRead(file, sql.c_str());
        });
    }
    return bare.milliseconds();
}

void searchForCandidates(benchmark::State& state)
{
    const TestDatabase db{agencySchema()};
    db.transaction([&] {
        Applicants applicants;
        for (int first = 0; first < people; first += peoplePerBatch)
            applicants.hire(db, first);
    });
    const std::map<std::string, std::string> orders{{"candidate_search", "10001-0001"},
                                                    {"candidate_search_no_criteria", "10001-0002"}};
    placeDemandingOrder(db, orders.at("candidate_search"));
    db.insert(joborder,
              {.jobno = orders.at("candidate_search_no_criteria")}); // proposes everybody: the cost of the writing

    Progress progress;
    std::map<std::string, BestTime> times;
    for ([[maybe_unused]] auto _ : state) {
        for (const auto& order : orders) {
            std::size_t proposed = 0;
            times[order.first].run(
                [&] { proposed = matching::srchstart(db, order.second, {status::available}, today, progress); });
            state.counters[order.first + "_proposed"] = static_cast<double>(proposed);
            db.from(prassign).remove();
        }
    }
    // The least that writing everybody's proposal could cost: the same rows by bare statements.
    Floor floor(db);
    matching::srchstart(db, orders.at("candidate_search_no_criteria"), {status::available}, today, progress);
    BestTime bare;
    floor.replay(bare);
    state.counters["candidate_search_no_criteria_floor_ms"] = bare.milliseconds();
    state.counters["candidate_search_no_criteria_vs_floor"] =
        times["candidate_search_no_criteria"].milliseconds() / bare.milliseconds();
    if (testPostgres().empty()) {
        const double read = bareReadOfPeople(db.directory() / store::sqliteFile);
        state.counters["candidate_search_bare_ms"] = read;
        state.counters["candidate_search_vs_bare"] = times["candidate_search"].milliseconds() / read;
    }
    for (const auto& [name, time] : times) {
        state.counters[name + "_ms"] = time.milliseconds();
        std::cout << name << "_ms " << std::fixed << std::setprecision(1) << time.milliseconds() << '\n';
    }
}

BENCHMARK(searchForCandidates)->Iterations(repeats(3))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace talvs
