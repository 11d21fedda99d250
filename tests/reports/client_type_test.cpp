/*
 * Checks how the Prospect, Active and Mailings boxes choose clients, in the full selection by
 * custalph and in the narrower status filter that other queries can add to their own conditions.
 * The department rows and the question that fills in ClientTypes are tested on the same three
 * clients. These differ in status and mailing flag so that each combination of boxes gives a
 * telling answer.
 */
#include "reports/client_type.h"
#include "reports/forms/client_type.h"
#include "reports_office.h"

namespace talvs::reports {
namespace {

class ClientTypeTest : public ReportsOffice {
protected:
    // cole already exists when this body runs, because member initialisers come first even when
    // declared below.
    ClientTypeTest()
    {
        change(arcustmr, acme, [](Arcustmr& client) { client.mailit = true; });
        change(arcustmr, bolt, [](Arcustmr& client) { client.cstatus = false; });
    }

    // Returns the names in the order of the query, so comparing the result checks both selection
    // and sorting.
    std::vector<std::string> names(const ClientTypes& types, ClientOrder order = ClientOrder::Name) const
    {
        std::vector<std::string> found;
        for (const Arcustmr& client : custalph(db, types, order))
            found.push_back(client.name);
        return found;
    }

    // Active and mailed, a prospect not mailed, and a prospect mailed.
    Arcustmr cole =
        addClient("10500", "COLE PRINTING", [](Arcustmr& client) { client.cstatus = false, client.mailit = true; });
};

// With one kind ticked, Mailings narrows it to mailed clients; alone, it takes mailed clients of
// both kinds. With both kinds ticked it has no effect: bolt is not mailed and is still selected.
// No tick at all selects everyone.
TEST_F(ClientTypeTest, TheBoxesSelectByTheRuleOfTheQuestion)
{
    using Names = std::vector<std::string>;
    const Names everyone{"ACME TOOL", "BOLT WORKS", "COLE PRINTING"};
    const struct {
        ClientTypes types;
        Names selected;
    } cases[] = {
        {{.prospect = true}, {"BOLT WORKS", "COLE PRINTING"}},
        {{.active = true}, {"ACME TOOL"}},
        {{.active = true, .mailings = true}, {"ACME TOOL"}},
        {{.prospect = true, .mailings = true}, {"COLE PRINTING"}},
        {{.mailings = true}, {"ACME TOOL", "COLE PRINTING"}},
        {{.prospect = true, .active = true, .mailings = true}, everyone},
        {{.prospect = true, .active = true}, everyone},
        {{}, everyone},
    };
    for (const auto& [types, selected] : cases)
        EXPECT_EQ(names(types), selected) << types.prospect << types.active << types.mailings;
    // Number 10500 puts cole first here and last by name, so the two orders cannot be confused.
    EXPECT_THAT(names({}, ClientOrder::Number), ElementsAre("COLE PRINTING", "ACME TOOL", "BOLT WORKS"));
}

// The filter works on whatever status column it is handed. Ticking both boxes or neither restricts
// nothing, hence 3 both times.
TEST_F(ClientTypeTest, TheNarrowerQuestionFiltersByActiveOrProspectAlone)
{
    const auto filtered = [&](const ClientTypes& types) {
        return db.from(arcustmr).where(clientStatusFilter(types, col(&Arcustmr::cstatus))).count();
    };
    EXPECT_EQ(filtered({.prospect = true}), 2);
    EXPECT_EQ(filtered({.active = true}), 1);
    EXPECT_EQ(filtered({.prospect = true, .active = true}), 3);
    EXPECT_EQ(filtered({}), 3);
}

TEST_F(ClientTypeTest, EachDepartmentIsARowAndAClientWithoutOneGetsABlankRow)
{
    department(acme, "SHIPPING", "ZOE HART");
    department(acme, "AP", "LEE CHAN");
    const std::vector<Thedept> rows = thedept(db, {}, ClientOrder::Name);
    std::vector<std::string> lines;
    for (const Thedept& row : rows)
        lines.push_back(row.name + "/" + row.deptname + "/" + row.contact);
    EXPECT_THAT(lines, ElementsAre("ACME TOOL/AP/LEE CHAN", "ACME TOOL/FLOOR/PAT MORGAN", "ACME TOOL/SHIPPING/ZOE HART",
                                   "BOLT WORKS/DOCK/DANA WEST", "COLE PRINTING//"));
    // The blank row is blank only in its department fields; the client's own data, such as the
    // city, is still filled in.
    EXPECT_EQ(rows.back().city, "MEDIA");
}

// Closing the window counts as an answer, just like Ok: the boxes are returned as they stand.
TEST_F(ClientTypeTest, TheQuestionAnswersWithItsBoxesHoweverItIsClosed)
{
    ClientTypes answer;
    // Control comes back to the test while the question is still open. answer is assigned when the
    // window closes, so it may be checked only after that.
    run([&] { answer = askClientTypes(); });
    EXPECT_EQ(ui.title(), "Client Type");
    ui.picture("client_type");
    EXPECT_FALSE(ui.isTicked("Prospect"));
    ui.tick("Active");
    ui.tick("Mailings");
    ui.click("Ok");
    EXPECT_TRUE(answer.active && answer.mailings && !answer.prospect);

    run([&] { answer = askClientTypes(MailingsBox::Hidden); });
    EXPECT_FALSE(ui.has("Mailings"));
    ui.tick("Prospect");
    ui.close();
    // Active was ticked in the first question and is off here, so ticks do not carry over from one
    // question to the next.
    EXPECT_TRUE(answer.prospect && !answer.active);
}

} // namespace
} // namespace talvs::reports
