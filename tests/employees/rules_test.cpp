/*
 * Exercises the employee rules straight against a test database, with no screen involved: adding
 * and deleting employees, the next placeholder number, phone search, text addresses, skill lists
 * and custom skill screens. A test builds its rows through the fixture's database, calls one rule
 * and then reads the tables back. Where a rule must leave data alone, the test compares a dump of
 * the whole database taken before and after. A second connection to the same database plays
 * another user who adds or locks rows.
 */
#include "data/assignments.h"
#include "data/benefits.h"
#include "data/carriers.h"
#include "data/checks.h"
#include "data/code_tables.h"
#include "data/contacts.h"
#include "data/deductions.h"
#include "data/direct_deposit.h"
#include "data/schema.h"
#include "employees/hiring.h"
#include "employees/lookups.h"
#include "employees/name_list.h"
#include "employees/skill_rows.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

namespace talvs::employees {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string ann = "123456789";
const Date today{2026, 3, 9};

// Runs the action and returns the text of its Refusal, or an empty string when it went through, so
// comparing with a message also fails if nothing was refused. Exceptions of other types pass on to
// the test.
std::string refusalOf(const std::function<void()>& action)
{
    try {
        action();
        return "";
    } catch (const Refusal& refusal) {
        return refusal.what();
    }
}

class EmployeeRules : public testing::Test {
protected:
    // Works on a table chosen at run time, so the key column is named by text; prdeduct and
    // prsnpsht keep the employee number under other names than emp_number. The row id is read
    // after the insert, from the same record.
    RowId insertFor(const TableInfo& table, const std::string& number, const char* key = "emp_number")
    {
        AnyRecord row(table.type());
        row.set(key, number);
        db.insertRecords(table, {&row.record()});
        return row.record().rowId;
    }

    // GoogleTest builds a new fixture object for each test, so no rows carry over from one test to
    // the next.
    TestDatabase db{agencySchema()};
};

TEST_F(EmployeeRules, ANewEmployeeGetsTheDefaultsAndItsCompanionRows)
{
    addEmployee(db, ann, today);

    const Premploy added = findEmployee(db, ann).value();
    EXPECT_EQ(added.emp_socsec, "123-45-6789");
    EXPECT_EQ(added.emp_status, "AVL");
    EXPECT_EQ(added.emp_freqny, "W");
    EXPECT_TRUE(added.emp_fica && added.emp_sick);
    EXPECT_EQ(db.find(premplo2, &Premplo2::emp_number, ann).value().empdate, today);
    EXPECT_TRUE(db.find(pradmin, &Pradmin::emp_number, ann));
    EXPECT_TRUE(db.find(benefit, &Benefit::emp_number, ann));
    EXPECT_TRUE(db.find(pallskill, &Pallskill::emp_number, ann));
}

TEST_F(EmployeeRules, ANumberThatIsIncompleteOrTakenAddsNothing)
{
    // The employee is added through another connection, so the duplicate check below has to find a
    // row that this one did not write.
    addEmployee(db.connect(), ann, today);
    const std::string before = dump(db);

    EXPECT_EQ(refusalOf([&] { addEmployee(db, "1234567", today); }), "No employee will be added!");
    EXPECT_EQ(refusalOf([&] { addEmployee(db, ann, today); }), "That employee is already in the system!!");
    EXPECT_EQ(dump(db), before);
}

TEST_F(EmployeeRules, OnlyNineDigitNumbersMoveThePlaceholderOn)
{
    // The rows pile up from one pair to the next, so the order matters. After 999000041 the next
    // number is 999000042, and the later, lower 999000007 must not pull it back. The nine digits
    // of 123456789 leave it at 999000001, and values that are short or hold a letter change
    // nothing.
    const std::pair<const char*, const char*> addedAndNext[] = {
        {"W00000007", "999000001"}, {"123456789", "999000001"}, {"999000041", "999000042"},
        {"99987", "999000042"},     {"X12345678", "999000042"}, {"999000007", "999000042"},
    };
    for (const auto& [added, next] : addedAndNext) {
        insertFor(premploy, added);
        EXPECT_EQ(nextPlaceholderNumber(db), next) << "after " << added;
    }
    // With the highest nine-digit number taken there is no next one, and a Refusal is expected
    // instead of a wrapped or longer number.
    insertFor(premploy, "999999999");
    EXPECT_THROW(nextPlaceholderNumber(db), Refusal);
}

TEST_F(EmployeeRules, DeletingRemovesEveryRowOfTheNumberAndNobodyElses)
{
    // These tables share the key name emp_number; prdeduct is filled separately because its key is
    // ded_empnum.
    const std::vector<const TableInfo*> tables{&prcity,       &prsoftsk, &pradskl, &hire_emp_info,
                                               &add_emp_info, &dirdep_2, &benefit, &premplo2,
                                               &pallskill,    &pradmin,  &resumes};
    const auto fill = [&](const std::string& number) {
        addEmployee(db, number, today);
        insertFor(prdeduct, number, "ded_empnum");
        // Two rows go into each table, so a delete that stops at the first match leaves a trace in
        // the dump.
        for (const TableInfo* table : tables) {
            insertFor(*table, number);
            insertFor(*table, number);
        }
    };
    // The other employee is filled in before the snapshot and ann after it. Deleting ann must
    // therefore lead back to exactly this dump: a leftover row of hers or a lost row of the other
    // would both show.
    fill("222222222");
    const std::string before = dump(db);
    fill(ann);

    deleteEmployee(db, ann);

    EXPECT_EQ(dump(db), before);
}

TEST_F(EmployeeRules, HistoryBlocksTheDeleteAndTheWeightiestIsNamed)
{
    addEmployee(db, ann, today);
    // Blocking rows are not removed between rounds, so the list runs from the weakest reason to
    // the strongest. In the second round both a contact and an assignment exist, and the
    // assignment must be the one named.
    const std::tuple<const TableInfo*, const char*, const char*> blockers[] = {
        {&prcontac, "emp_number", "No deletion allowed has been contacted."},
        {&prassign, "emp_number", "No Deletion Allowed Has Job Assignments"},
        {&equery, "emp_number", "No Deletion Allowed Has Additional Skills"},
        {&prsnpsht, "snp_number", "No deletion allowed has pay data!!"},
    };
    for (const auto& [table, key, message] : blockers) {
        insertFor(*table, ann, key);
        EXPECT_EQ(refusalOf([&] { deleteEmployee(db, ann); }), message);
    }
    EXPECT_TRUE(findEmployee(db, ann));
}

TEST_F(EmployeeRules, ARowHeldElsewhereStopsTheWholeDelete)
{
    const RowId master = addEmployee(db, ann, today).rowId;
    // This row is not locked by anyone; it is there so that a delete which gets partway before
    // meeting the lock changes the dump.
    insertFor(prcity, ann);
    const std::tuple<const TableInfo*, RowId, const char*> held[] = {
        {&premploy, master, "Sorry record cannot be deleted at this time"},
        {&prdeduct, insertFor(prdeduct, ann, "ded_empnum"), "Unable to lock benefit record and/or deduction records"},
        {&resumes, insertFor(resumes, ann), "Sorry record cannot be changed at this time"},
    };
    const std::string before = dump(db);
    const Database other = db.connect();
    for (const auto& [table, id, message] : held) {
        // The lock lasts for one round only, so each message is caused by one held row.
        const Lock lock = other.lockRow(*table, id);
        EXPECT_EQ(refusalOf([&] { deleteEmployee(db, ann); }), message);
        EXPECT_EQ(dump(db), before);
    }
}

TEST_F(EmployeeRules, PhoneDigitsAreFoundAcrossThePunctuationOfAllThreeNumbers)
{
    // YOUNG has the same number in two fields, which must give one match, not two. ADAMS has a
    // phone of punctuation only, and BOSS is found only when staff may be seen.
    db.insert(premploy, {.emp_number = "1",
                         .emp_name = "YOUNG",
                         .emp_phone = "(215)555-0100",
                         .emp_aphone = "(215)555-0100",
                         .phone2 = "(555)201-7000"});
    db.insert(premploy, {.emp_number = "2", .emp_name = "ADAMS", .emp_phone = "(   )", .emp_aphone = "(610)255-5190"});
    db.insert(premploy, {.emp_number = "3", .emp_name = "BOSS", .emp_phone = "(215)555-0199", .pcycle = "S"});
    const auto found = [&](const char* digits, bool seesStaff = false) {
        std::vector<std::string> lines;
        for (const PhoneMatch& match : findByPhone(db, digits, seesStaff))
            lines.push_back(match.name + " " + match.contact);
        return lines;
    };

    // Matches come in name order, not insertion order, and one person can appear once per distinct
    // number. The 555 in ADAMS's 6102555190 spans the dash of (610)255-5190.
    EXPECT_THAT(found("555"), ElementsAre("ADAMS 6102555190", "YOUNG 2155550100", "YOUNG 5552017000"));
    EXPECT_THAT(found("2155550100"), ElementsAre("YOUNG 2155550100"));
    EXPECT_THAT(found("550199"), IsEmpty());
    EXPECT_THAT(found("550199", true), ElementsAre("BOSS 2155550199"));
    // An empty search finds nobody rather than everybody.
    EXPECT_THAT(found(""), IsEmpty());

    // The digits are found through their indexes, which every write keeps up.
    db.from(premploy).where(&Premploy::emp_number, "2").update({{&Premploy::emp_aphone, "(484)111-2222"}});
    EXPECT_THAT(found("2555190"), IsEmpty());
    EXPECT_THAT(found("41112"), ElementsAre("ADAMS 4841112222"));
    db.insert(premploy, {.emp_number = "4", .emp_name = "CRUZ", .phone2 = "4841112222"});
    EXPECT_THAT(found("41112"), ElementsAre("ADAMS 4841112222", "CRUZ 4841112222"));
}

TEST_F(EmployeeRules, ATextNeedsAWholeNumberAndACarrierWithAGateway)
{
    db.insert(cellphone, {.carrier = "Acme", .address = "@text.acme.example"});
    db.insert(cellphone, {.carrier = textMessageOptOut});
    // The phone comes from the record passed in, while the carrier is read from the stored
    // add_emp_info row, which is why that row is updated first.
    const auto address = [&](const char* phone, const char* carrier) {
        AddEmpInfo facts = extraFacts(db, ann);
        facts.text2 = carrier;
        db.update(add_emp_info, facts);
        return textAddressOf(db, {.emp_number = ann, .phone2 = phone});
    };

    EXPECT_EQ(address("(215)555-0100", "Acme"), "2155550100@text.acme.example");
    // This number has nine digits, one short of a whole number.
    EXPECT_THROW(address("(215)555-010", "Acme"), Refusal);
    // The three failures differ: no carrier chosen, a carrier with no cellphone row, and the
    // opt-out entry, whose row has no address.
    for (const char* carrier : {"", "Gone", textMessageOptOut})
        EXPECT_THROW(address("(215)555-0100", carrier), Refusal) << carrier;
}

TEST_F(EmployeeRules, AListKeepsTheRowsOfNamesThatStayEvenIfTheCodeTableLostThem)
{
    for (const char* name : {"WELDER", "CPR", "Notary"})
        db.insert(addskill, {.sname = name});
    const Date expiry{2027, 1, 31};
    // Held names are compared without surrounding blanks but with regard to case. So " CPR" counts
    // as the code CPR and is not offered again, while NOTARY does not match Notary, which stays on
    // offer.
    db.insert(pradskl, {.emp_number = ann, .sname = "NOTARY", .date = expiry});
    db.insert(pradskl, {.emp_number = ann, .sname = " CPR", .date = expiry});
    db.insert(pradskl, {.emp_number = "222222222", .sname = "CPR"});
    const NameList list = optionalSkillsOf(db, ann);
    EXPECT_THAT(list.held(), ElementsAre("NOTARY", "CPR"));
    EXPECT_THAT(list.offered(), ElementsAre("Notary", "WELDER"));

    // Assigning what is already held, or adding a held name with a trailing blank, must write
    // nothing.
    const std::string before = dump(db);
    list.assign(list.held());
    list.add("CPR ");
    EXPECT_EQ(dump(db), before);

    // NOTARY keeps its existing row, and with it the expiry date, although the code table has no
    // such spelling; CPR goes and WELDER is added.
    list.assign({"NOTARY", "WELDER"});
    EXPECT_THAT(list.held(), ElementsAre("NOTARY", "WELDER"));
    EXPECT_EQ(db.find(pradskl, &Pradskl::sname, "NOTARY").value().date, expiry);

    list.assign({});
    EXPECT_THAT(list.held(), IsEmpty());
    EXPECT_THAT(optionalSkillsOf(db, "222222222").held(), ElementsAre("CPR"));
}

TEST_F(EmployeeRules, ACustomScreenIsCopiedOnceAndOutlivesItsDefinition)
{
    Jskill definition{.wskill = "B", .title = "NURSING"};
    definition.t.back() = "Triage";
    definition = db.insert(jskill, definition);

    // The second call finds the screen already held, so it neither adds a row nor needs the
    // definition, which is gone by then. The employee at the end holds no copy, and for that one
    // the missing definition is a Refusal.
    addCustomScreen(db, ann, "B");
    db.remove(jskill, definition);
    addCustomScreen(db, ann, "B");

    const auto held = db.from(equery).all();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0].t.back(), "Triage");
    EXPECT_THROW(addCustomScreen(db, "222222222", "B"), Refusal);
}

TEST_F(EmployeeRules, ASkillRowThatAppearsDuringTheSearchEndsIt)
{
    // Stands in for another user: on the third step it inserts the awaited row through its own
    // connection. The count must stay at 3, which shows that the search looks again after a step
    // and stops at once.
    struct Latecomer : Progress {
        std::function<void()> arrive;
        int steps = 0;
        void step() override
        {
            if (++steps == 3)
                arrive();
        }
    } progress;
    progress.arrive = [&] { db.connect().insert(pallskill, copyByName<Pallskill>(Pradmin{.emp_number = ann})); };

    awaitSkillRow(db, ann, progress);

    EXPECT_EQ(progress.steps, 3);
}

} // namespace
} // namespace talvs::employees
