/*
 * Checks the two ways of putting people on a job order, srchstart() and doiquery(), by the
 * assignments they leave in prassign. A test stores people and criteria through the fixture's
 * helpers, runs search() or matchAutomatically(), and compares the employee numbers and scores
 * that onOrder() reads back in key order. Nothing is cleared between runs, so a second run in the
 * same test meets the proposals of the first and has to leave them as they are. Expected scores
 * are mostly built from their parts, so that a wrong total can be traced to one rule.
 */
#include "data/contacts.h"
#include "data/job_criteria.h"
#include "matching/search.h"
#include "platform/core/text.h"
#include "support/agency.h"
#include "support/all_or_nothing.h"

namespace talvs::matching {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Pair;

// Keeps each caption and drops the number passed with it. Captions pile up over all the searches
// of one test.
class Captions : public Progress {
public:
    void phase(const std::string& caption, std::size_t) override { shown.push_back(caption); }

    std::vector<std::string> shown;
};

class SearchTest : public AgencyTest {
protected:
    /// Someone whose number and name are both `number`.
    void hire(const std::string& number, const std::vector<Assignment>& skills = {},
              const Adjust<Premploy>& adjust = {})
    {
        // addEmployee() also stores a premplo2 and a pallskill row, which the tests below count on
        // when they update or remove them. Skills given here therefore change the person's first
        // check list, whereas give() adds another one.
        addEmployee(number, number, adjust);
        if (!skills.empty())
            of(pallskill, number).update(skills);
    }
    template <class R>
    Query<R> of(const Table<R>& table, const std::string& number)
    {
        // Not narrowed any further, so an update() or remove() reaches every row the person has in
        // the table. Where one of several is meant, as with the city Media, the caller adds a
        // where() of its own.
        return db.from(table).where(&R::emp_number, number);
    }
    // std::type_identity_t keeps R from being deduced from adjust. It comes from table alone,
    // which lets the callers pass a plain lambda.
    template <class R>
    void give(const std::string& number, const Table<R>& table, const std::type_identity_t<Adjust<R>>& adjust)
    {
        // Adds a row beside those the person already has. This is how one person gets two cities,
        // two check lists or two sets of answers.
        add(table, R{.emp_number = number}, adjust);
    }
    template <class R>
    void ask(const Table<R>& table, const std::type_identity_t<Adjust<R>>& adjust)
    {
        add(table, R{.jobno = order.jobno}, adjust);
    }
    // Changes the stored order only. The member order keeps the values it was created with; the
    // searches receive just its number, so they have to read the changed fields from the database.
    void changeOrder(const std::vector<Assignment>& changes) { db.from(joborder).update(changes); }
    void askForWelders()
    {
        // Weight 1 brings a bonus of 18. A welder with no other skill in the section gets 1 for
        // the skill asked for, 1 for the skill held and the bonus, which makes 20.
        ask(cquery, [](Cquery& q) { q.includei = q.welder = true, q.pri_1 = 1; });
    }

    /// The people on the order and their priorities, in the order of their keys.
    std::vector<std::pair<std::string, std::int64_t>> onOrder() const
    {
        std::vector<std::pair<std::string, std::int64_t>> people;
        // Keys rise in the order in which rows are added, so this order shows the ranking. There
        // is no filter on the job number, because the fixture has a single order.
        for (const Prassign& row : db.from(prassign).orderBy({&Prassign::record_id}).all())
            people.emplace_back(row.emp_number, row.prinum);
        return people;
    }
    auto search(const std::set<std::string>& statusCodes = {status::available})
    {
        // People proposed by an earlier call stay and are returned again. A test that needs
        // everyone scored afresh has to empty prassign first.
        srchstart(db, order.jobno, statusCodes, today, progress);
        return onOrder();
    }
    auto matchAutomatically()
    {
        doiquery(db, order.jobno, today, progress);
        return onOrder();
    }

    // The hours and the three texts are set so that a proposal which copies them can be told from
    // one which leaves them empty.
    const Joborder order = addJobOrder(addClient("10001", "ACME"), [](Joborder& o) {
        o.enddate = today + 30;
        o.esthrs = 32;
        o.tookit = "PAT";
        o.lednum = "4000";
        o.ledname = "Sales";
    });
    Captions progress;
};

TEST_F(SearchTest, ProposesTheBestFirstOnTheOrdersTerms)
{
    askForWelders();
    hire("3", {{&Pallskill::welder, true}}, [](Premploy& e) { e.pcycle = staffCycle; });
    hire("2", {{&Pallskill::welder, true}});
    hire("4", {{&Pallskill::mechanic, true}});
    hire("1", {{&Pallskill::welder, true}, {&Pallskill::mechanic, true}});

    // Everyone who passes has 11 for availability and 20 for welding. "1" holds a second skill of
    // the section and gets 1 more: 11 + 1 + 2 + 18 = 32. "3" and "2" tie at 31 and stay in the
    // order they were hired, not in number order. "4" is no welder and is left out.
    EXPECT_THAT(search(), ElementsAre(Pair("1", 32), Pair("3", 31), Pair("2", 31)));
    EXPECT_THAT(valuesOf(prassign, &Prassign::record_id), ElementsAre(2, 3, 4));
    // Fields not named here are expected at their defaults. One is enddate, although the order has
    // an end date. doiquery() does it the other way round: it fills enddate and leaves the hours
    // and the three texts empty.
    const Prassign expected{.record_id = 2,
                            .emp_number = "1",
                            .jobno = order.jobno,
                            .number = "10001",
                            .emp_status = "AVL",
                            .startdate = order.startdate,
                            .pay = 12,
                            .bill = 18,
                            .esthrs = 32,
                            .qtype = order.qtype,
                            .skillcode = skill,
                            .tookit = "PAT",
                            .lednum = "4000",
                            .ledname = "Sales",
                            .prinum = 32,
                            .selected = true,
                            .cqual = true};
    EXPECT_EQ(differences(*db.from(prassign).first(), expected).size(), 0u);
    EXPECT_THAT(progress.shown, IsSupersetOf({"Phase I -- 3 3", "Employee Search Is Complete"}));
}

TEST_F(SearchTest, PoolNeedsTheStatusAndBothRecordsAndCountsEachPersonOnce)
{
    askForWelders();
    for (const char* number : {"1", "2", "3"})
        hire(number, {{&Pallskill::welder, true}});
    hire("4");
    hire("5", {{&Pallskill::welder, true}}, [](Premploy& e) { e.emp_status = status::confirmed; });
    // "1" loses the premplo2 row and "2" the check list. Either loss is enough to keep a welder
    // out.
    of(premplo2, "1").remove();
    of(pallskill, "2").remove();
    // A second check list with Welder and Mechanic. Only the first list counts: "3" gets 31 and
    // not 32, and "4", whose first list has no Welder, is not found at all.
    for (const char* number : {"3", "4"})
        give(number, pallskill, [](Pallskill& s) { s.welder = s.mechanic = true; });

    // An empty set of statuses means nobody, not everybody.
    EXPECT_THAT(search({}), IsEmpty());
    EXPECT_THAT(search(), ElementsAre(Pair("3", 31)));
    // "3" is still there from the search before; "5" is the only newcomer.
    EXPECT_THAT(search({status::confirmed}), ElementsAre(Pair("3", 31), Pair("5", 31)));
    // The assignment gets AVL even for "5", whose own status is confirmed.
    EXPECT_THAT(valuesOf(prassign, &Prassign::emp_status), ElementsAre("AVL", "AVL"));
}

TEST_F(SearchTest, LeavesThoseOnTheOrderAsTheyAre)
{
    // No score in this test could come out as -29'943, so a row that was scored again would show
    // at once. The second run also proves that "2", proposed by the first, is not added twice.
    addAssignment(addEmployee("1", "ONE"), order,
                  [](Prassign& a) { a.emp_status = status::rejected, a.prinum = -29'943; });
    hire("2");
    for (int run = 0; run < 2; ++run)
        EXPECT_THAT(search(), ElementsAre(Pair("1", -29'943), Pair("2", 11)));
}

TEST_F(SearchTest, ContactsAndScreeningsMustBeRecent)
{
    // The company holds the limits in days and the order says which of them apply. The order does
    // not ask for lp, so that limit plays no part.
    changeCompany([](Prclient& c) { c.ds = 30, c.lp = 5, c.sp = 60; });
    changeOrder({{&Joborder::wkstoser, 1}, {&Joborder::ds, true}, {&Joborder::sp, true}});
    // A screening still counts on its last day: 30 and 60 days pass, 31 and 61 do not. For one
    // week a contact must be less than 7 days old, so 6 passes and 7 fails. Each person after the
    // first misses a single limit, and a missing date is a miss.
    const struct {
        const char* number;
        Date contacted, ds, sp;
    } people[] = {{"passes", today - 6, today - 30, today - 60},
                  {"unheard", today - 7, today, today},
                  {"old ds", today, today - 31, today},
                  {"no ds", today, {}, today},
                  {"old sp", today, today, today - 61}};
    for (const auto& person : people) {
        hire(person.number);
        add(prcontac, {.emp_number = person.number, .con_date = person.contacted});
        of(premplo2, person.number).update({{&Premplo2::ds, person.ds}, {&Premplo2::sp, person.sp}});
    }
    EXPECT_THAT(search(), ElementsAre(Pair("passes", 11)));
}

TEST_F(SearchTest, WhatTheOrderAsksOfAvailabilityMustBeOffered)
{
    // Each of the eleven ticks gives a point to whoever passes, asked or not: 11 for both who are proposed.
    changeOrder({{&Joborder::car, true}, {&Joborder::shift_2, true}});
    hire("both", {}, [](Premploy& e) { e.car = e.shift_2 = true; });
    hire("more", {}, [](Premploy& e) { e.car = e.shift_2 = e.fulltime = e.shift_3 = true; });
    // Another tick on offer does not make up for the one that is missing, since each demand is
    // checked by itself. In the same way the further ticks of "more" earn nothing beyond the 11.
    hire("no car", {}, [](Premploy& e) { e.shift_2 = e.long_term = true; });
    hire("no shift", {}, [](Premploy& e) { e.car = e.shift_1 = true; });
    EXPECT_THAT(search(), ElementsAre(Pair("both", 11), Pair("more", 11)));
}

TEST_F(SearchTest, EveryListThatIsSwitchedOnMustBeMet)
{
    const Date expiry{2026, 6, 1};
    changeOrder({{element(&Joborder::zip, 0), "191"}});
    // The order has one leading blank and the person two, so names have to be compared without
    // them. The same holds for Paoli below.
    ask(jsoft, [](Jsoft& t) { t.softname = " Sheets", t.scrg = 50; });
    ask(jtitle, [&](Jtitle& t) { t.title = "Notary", t.date = expiry; });
    ask(jcity, [](Jcity& c) { c.city = "Media"; });
    ask(jcity, [](Jcity& c) { c.city = "Paoli"; });
    ask(jquery, [](Jquery& q) { q.wskill = "A", q.l[59] = true, q.pri_[5] = 6; });
    // Keywords are compared without outer blanks, without regard to case and inside words: " excel
    // " is met by "An Excellent typist". The second is in use but blank and asks for nothing, and
    // the third is not in use, so 10 points are earned and not more.
    ask(jresume, [](Jresume& r) { r.p = {" excel ", "", "unused"}, r.c = {true, true, false}; });
    // Nobody here has these skills. Both include boxes stay clear, so the section must not keep
    // anyone out, not even in the second search.
    ask(cquery, [](Cquery& q) { q.welder = q.fax = true, q.pri_1 = q.pri_r = 1; });

    const std::vector<std::string> numbers{"all",  "test",    "keyword", "resume", "skill",
                                           "city", "answers", "item",    "zip"};
    for (const std::string& number : numbers) {
        hire(number, {}, [](Premploy& e) { e.emp_zip = "19103"; });
        give(number, prsoftsk, [](Prsoftsk& t) { t.softname = "  Sheets", t.scrm = 1, t.scrg = 50, t.scra = 3; });
        give(number, resumes, [](Resumes& r) { r.resume2 = "An Excellent typist"; });
        give(number, pradskl, [&](Pradskl& s) { s.sname = "Notary", s.date = expiry; });
        give(number, prcity, [](Prcity& c) { c.city = "Media"; });
        give(number, prcity, [](Prcity& c) { c.city = " Paoli"; });
        give(number, equery, [](Equery& a) { a.wskill = "A", a.l[59] = true; });
    }
    // From here each person but "all" is spoiled in one respect, by the smallest step where there
    // is a limit: 49 instead of 50, or one day before the date asked for. A list that was no
    // longer checked would let its own person through.
    of(prsoftsk, "test").update({{&Prsoftsk::scrg, 49}});
    of(resumes, "keyword").update({{&Resumes::resume2, "A typist"}});
    of(resumes, "resume").remove();
    of(pradskl, "skill").update({{&Pradskl::date, expiry - 1}});
    of(prcity, "city").where(&Prcity::city, "Media").remove();
    of(equery, "answers").update({{&Equery::wskill, "B"}});
    of(equery, "item").update({{element(&Equery::l, 59), false}});
    of(premploy, "zip").update({{&Premploy::emp_zip, "08001"}});

    EXPECT_EQ(search().size(), numbers.size()) << "every switch is off";
    // People on the order are left alone, so without this the second search would find all nine
    // there and score nobody.
    db.from(prassign).remove();

    db.from(jquery).update({{&Jquery::include, true}});
    for (const auto use :
         {&Jresume::include, &Jresume::inctest, &Jresume::inctitle, &Jresume::inccity, &Jresume::inczip})
        db.from(jresume).update({{use, true}});
    // The test is worth the sum of the three figures stored with it, 50 + 3 + 1 = 54, and each of
    // the two cities 10.
    constexpr int test = 54, keyword = 10, optionalSkill = 10, cities = 20, screen = 12, zip = 10;
    EXPECT_THAT(search(), ElementsAre(Pair("all", 11 + test + keyword + optionalSkill + cities + screen + zip)));
}

TEST_F(SearchTest, WhenFewPassTheFirstStageTheirFirstAnswersAndCheckListsCount)
{
    // Of eight people only "8" lives in Media, so that the answers and the check lists are read for that one alone.
    askForWelders();
    ask(jresume, [](Jresume& r) { r.inccity = true; });
    ask(jcity, [](Jcity& c) { c.city = "Media"; });
    ask(jquery, [](Jquery& q) { q.wskill = "A", q.include = true, q.pri_[0] = 1; });
    for (int n = 1; n <= 8; ++n) {
        hire(std::to_string(n), {{&Pallskill::welder, true}});
        give(std::to_string(n), equery, [](Equery& a) { a.wskill = "A", a.l[0] = true; });
    }
    give("8", prcity, [](Prcity& c) { c.city = "Media"; });
    // Later rows for the same person must not count. The second check list would raise the total
    // of 52 to 53, and the second set of answers, with three ticks instead of one, would raise it
    // to 54.
    give("8", pallskill, [](Pallskill& s) { s.welder = s.mechanic = true; });
    give("8", equery, [](Equery& a) { a.wskill = "A", a.l[0] = a.l[1] = a.l[2] = true; });
    // 11 for availability, 10 for the city, 10 for the answered screen and 1 for its ticked item, 2 + 18 for welding.
    EXPECT_THAT(search(), ElementsAre(Pair("8", 11 + 10 + 10 + 1 + 20)));
}

TEST_F(SearchTest, FractionsAddUpBeforeTheScoreIsRounded)
{
    ask(cquery, [](Cquery& q) { q.includec = true, q.pri_x = 9, q.ten_s = q.num_s = 500, q.num_p = 5; });
    // 60.3 + 60.3 = 120.6, and 5 - 2 = 3 errors to spare, the bonus of 2 and the 11 make 136.6,
    // which becomes 137. Rounding the two speeds one by one would give 60 + 60 and a total of 136.
    hire("1", {{&Pallskill::ten_s, 603}, {&Pallskill::num_s, 603}, {&Pallskill::num_p, 2}});
    // 11 + 61.5 (615 / 10) + 50 (500 / 10) + 0 (no error to spare) + 2 = 124.5, which rounds up.
    hire("2", {{&Pallskill::ten_s, 615}, {&Pallskill::num_s, 500}, {&Pallskill::num_p, 5}});
    EXPECT_THAT(search(), ElementsAre(Pair("1", 11 + 121 + 3 + 2), Pair("2", 125)));
}

TEST_F(SearchTest, WeightsAndUseBoxesAsStoredDecideWhatCounts)
{
    // General (weight 0) asks for Welder and Bookkeeping (weight 0) for Full Charge: neither counts. Equipment
    // (weight 1, bonus 18) asks for Truck, the licences (weight 8, bonus 4) for nothing, the tests (weight 9, bonus 2)
    // for 40 words a minute, clerical (weight 1, bonus 18) for at most 5 wrong in the first test. Worked by hand:
    //   person    held                                          equipment  licences  tests     clerical   total
    //   least     truck, 40 wpm, 5 wrong                        2+18       0         40+2      20+18      111
    //   most      truck crane cdl welder full charge, 55 wpm    3+18       1+4       55+2      25+18      137
    //   twin      as least; check list stored after least's     20         0         42        38         111
    //   no truck  welder cdl, 41 wpm                            missing
    //   slow      truck, 39 wpm                                                      too slow
    //   wrong     truck, 50 wpm, 6 wrong                                                       too many
    // Each adds 11 for availability. With the Industrial box cleared, "no truck" has 11 + 41+2 + 25+18 = 97.
    ask(cquery, [](Cquery& q) {
        q.includei = q.includec = true;
        q.welder = q.full_chg = q.truck = true;
        q.pri_1 = q.pri_b = 0, q.pri_2 = 1, q.pri_7 = 8, q.pri_x = 9, q.pri_c = 1;
        q.wpm_s = 40, q.clerical_1 = 5;
    });
    hire("twin", {{&Pallskill::truck, true}, {&Pallskill::wpm_s, 40}, {&Pallskill::clerical_1, 5}});
    hire("least", {{&Pallskill::truck, true}, {&Pallskill::wpm_s, 40}, {&Pallskill::clerical_1, 5}});
    // Removing and adding the row moves it behind that of "least", while "twin" remains the
    // employee hired first. The tie at 111 therefore shows that equal scores follow the order of
    // the check lists.
    const Pallskill twins = *of(pallskill, "twin").first();
    of(pallskill, "twin").remove();
    add(pallskill, twins);
    hire("most", {{&Pallskill::truck, true},
                  {&Pallskill::crane, true},
                  {&Pallskill::cdl, true},
                  {&Pallskill::welder, true},
                  {&Pallskill::full_chg, true},
                  {&Pallskill::wpm_s, 55}});
    hire("no truck", {{&Pallskill::welder, true}, {&Pallskill::cdl, true}, {&Pallskill::wpm_s, 41}});
    hire("slow", {{&Pallskill::truck, true}, {&Pallskill::wpm_s, 39}});
    hire("wrong", {{&Pallskill::truck, true}, {&Pallskill::wpm_s, 50}, {&Pallskill::clerical_1, 6}});

    EXPECT_THAT(search(), ElementsAre(Pair("most", 137), Pair("least", 111), Pair("twin", 111)));
    // This drops the demand for a truck, while "slow" and "wrong" still fail in clerical. The
    // newcomer goes below the three who were there before and keep their scores.
    db.from(cquery).update({{&Cquery::includei, false}});
    EXPECT_THAT(search(), ElementsAre(Pair("most", 137), Pair("least", 111), Pair("twin", 111), Pair("no truck", 97)));
}

TEST_F(SearchTest, ProposesEveryoneOrNobody)
{
    std::vector<Premploy> people(2'500);
    for (std::size_t i = 0; i < people.size(); ++i)
        people[i] = {.emp_number = zeroFilled(i, 9), .emp_status = status::available};
    db.insertAll(premploy, people);
    // Without a row in both tables nobody would be in the pool, so the bare employee rows are
    // copied to each.
    db.from(premploy).copyTo(premplo2);
    db.from(premploy).copyTo(pallskill);

    failAtEveryWrite(db, [&] { srchstart(db, order.jobno, {status::available}, today, progress); });
    // Rows left over from a failed attempt would push the number of keys above 2,500.
    EXPECT_EQ(db.from(prassign).distinct(&Prassign::record_id).size(), people.size());
    EXPECT_EQ(db.from(prassign).distinct(&Prassign::emp_number).size(), people.size());
}

TEST_F(SearchTest, RefusesAnOrderThatIsGone)
{
    hire("1");
    // The member order still holds the number of the removed row, so the search itself has to
    // notice. It must refuse before it writes a proposal.
    db.from(joborder).remove();
    EXPECT_THROW(search(), Refusal);
    EXPECT_THAT(onOrder(), IsEmpty());
}

TEST_F(SearchTest, AutomaticMatchingNeedsAnIndustrialSectionInUse)
{
    hire("1");
    EXPECT_THAT(matchAutomatically(), IsEmpty());
    // The section is ticked, but all its weights are 0, so it is not in use. The next step has a
    // weight and no tick, which is no better.
    ask(cquery, [](Cquery& q) { q.includei = true; });
    EXPECT_THAT(matchAutomatically(), IsEmpty());
    db.from(cquery).update({{&Cquery::includei, false}, {&Cquery::pri_3, 2}});
    EXPECT_THAT(matchAutomatically(), IsEmpty());
    db.from(cquery).update({{&Cquery::includei, true}});
    // Both conditions are met now. No skill is asked for and none is held, which leaves the 3
    // points for the shifts.
    EXPECT_THAT(matchAutomatically(), ElementsAre(Pair("1", 3)));
}

TEST_F(SearchTest, AutomaticMatchingLooksOnlyAtScreeningsShiftsAndIndustrialSkills)
{
    changeCompany([](Prclient& c) { c.ds = 30; });
    changeOrder({{&Joborder::ds, true}, {&Joborder::shift_2, true}, {&Joborder::car, true}});
    // Nobody here has Fax ticked or offers a car, and still two people are proposed: doiquery()
    // passes over the clerical section and the car.
    ask(cquery, [](Cquery& q) { q.includei = q.includec = q.welder = q.fax = true, q.pri_1 = q.pri_r = 1; });
    ask(jresume, [](Jresume& r) { r.inczip = true; });
    for (const char* number : {"b", "a", "shift", "screening", "status", "skill"})
        hire(number, {{&Pallskill::welder, true}}, [](Premploy& e) { e.shift_2 = true; });
    db.from(premplo2).update({{&Premplo2::ds, today - 30}});
    of(premploy, "shift").update({{&Premploy::shift_2, false}});
    of(premplo2, "screening").remove();
    of(premploy, "status").update({{&Premploy::emp_status, status::pending}});
    of(pallskill, "skill").remove();

    // Screening 1, shifts 3, Welder 2 and its bonus 18 make 24. "a" comes first although "b" was
    // hired earlier, so ties are not left in stored order here as they are in search().
    EXPECT_THAT(matchAutomatically(), ElementsAre(Pair("a", 1 + 3 + 2 + 18), Pair("b", 24)));
    const Prassign proposal = *db.from(prassign).first();
    EXPECT_EQ(proposal.enddate, order.enddate);
    EXPECT_EQ(proposal.tookit + proposal.lednum + proposal.ledname, "");
    EXPECT_EQ(proposal.esthrs, 0);
}

TEST_F(SearchTest, AutomaticMatchingWorkedByHand)
{
    // General has weight 0, so its Welder is not asked; Supplies has weight 8 (bonus 4) and asks for a Hard Hat.
    //   person   screening  shifts  supplies     total
    //   future   1          3       2+1+4        11    (a drug screen dated ahead of today is valid)
    //   welder   1          3       1+1+4        10    (Welder earns nothing)
    //   no hat   1          3       Hard Hat missing
    changeCompany([](Prclient& c) { c.ds = 30; });
    changeOrder({{&Joborder::ds, true}, {&Joborder::shift_1, true}});
    ask(cquery, [](Cquery& q) { q.includei = q.welder = q.hardhat = true, q.pri_1 = 0, q.pri_6 = 8; });
    const auto shiftOne = [](Premploy& e) { e.shift_1 = true; };
    hire("welder", {{&Pallskill::welder, true}, {&Pallskill::hardhat, true}}, shiftOne);
    hire("no hat", {{&Pallskill::tools, true}}, shiftOne);
    // Two ticks held, one of them asked for, and the bonus give 2 + 1 + 4 = 7. "welder" holds Hard
    // Hat alone and gets 6.
    hire("future", {{&Pallskill::hardhat, true}, {&Pallskill::tools, true}}, shiftOne);
    db.from(premplo2).update({{&Premplo2::ds, today}});
    of(premplo2, "future").update({{&Premplo2::ds, today + 5}});
    EXPECT_THAT(matchAutomatically(), ElementsAre(Pair("future", 11), Pair("welder", 10)));
}

TEST_F(SearchTest, AutomaticMatchingTakesTheFirst195CountingThoseOnTheOrder)
{
    ask(cquery, [](Cquery& q) { q.includei = true, q.pri_1 = 1; });
    std::vector<Premploy> people;
    // 299 people are stored from 999 down to 701, so that stored order and number order run in
    // opposite directions.
    for (int number = 999; number > 700; --number)
        people.push_back({.emp_number = std::to_string(number), .emp_status = status::available});
    db.insertAll(premploy, people);
    // The only one with a check list is stored last, outside the first 195, and must not be
    // proposed in spite of the skill.
    give("701", pallskill, [](Pallskill& s) { s.welder = true; });
    addAssignment(people.front(), order);

    // The first 195 stored are 999 to 805. 999 is on the order already, so 194 are added, in
    // number order from 805 to 998. The second run takes the same 195 and adds nobody.
    for (int run = 0; run < 2; ++run) {
        const auto proposed = matchAutomatically();
        ASSERT_EQ(proposed.size(), 195u);
        EXPECT_EQ(proposed[1].first, "805");
        EXPECT_EQ(proposed.back().first, "998");
    }
}

} // namespace
} // namespace talvs::matching
