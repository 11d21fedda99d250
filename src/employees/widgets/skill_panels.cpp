/*
 * Builds the controls of the skill screens over a cursor that the caller owns. skillControls lays
 * out one catalogue group as speed tests, counts or ticks, while the custom section functions work
 * out captions and enabled states from the cursor's current record. Those functions keep a
 * reference to the cursor, so it must outlive the controls made here.
 */
#include "employees/widgets/skill_panels.h"

#include "platform/forms/end_stops.h"

namespace talvs::employees {

namespace {

Item speedTests(AnyCursor& skills, const std::vector<SpeedTest>& tests, Handle* first)
{
    constexpr int digits = 5;
    // Four heading cells, then four cells for each test, fill the four-column tiles row by row:
    // two tests give 12 cells in 3 rows. Adding a column means changing the headings, the inserted
    // cells and the tile count together.
    Items cells{Label{""}, Label{"SPEED"}, Label{"ERR."}, Label{"%"}};
    for (const SpeedTest& test : tests) {
        const auto box = [&](std::int64_t FixedSkills::*column, const char* what) {
            return field(skills, column).atLeast(0).characters(digits).named(test.caption + what);
        };
        Field speed = box(test.speed, " speed");
        // The first test is recognised by its address, so the loop must go by reference; a copy
        // would never match.
        if (first && &test == &tests.front())
            speed.as(*first);
        cells.insert(cells.end(),
                     {Label{test.caption}, speed, box(test.errors, " errors"), box(test.percent, " percent")});
    }
    return Tiles{4, cells};
}

Item counts(AnyCursor& skills, const SkillGroup& group, int across, Handle* first)
{
    std::vector<Labelled> lines;
    for (const SkillCount& count : group.counts) {
        Field box = field(skills, count.column).atLeast(0);
        if (first && &count == &group.counts.front())
            box.as(*first);
        // A count without a caption ends the loop and stands alone, named after its group. The
        // handle is attached before this return so that a lone box gets it too.
        if (count.caption.empty())
            return box.named(group.caption);
        lines.emplace_back(count.caption, box);
    }
    return Fields{lines}.across(across);
}

} // namespace

Item skillControls(AnyCursor& skills, const SkillGroup& group, int across, std::string SkillItem::*caption,
                   Handle* first)
{
    // The kinds are tried in order, so a group with tests shows no counts or ticks, and one with
    // counts shows no ticks.
    if (!group.tests.empty())
        return speedTests(skills, group.tests, first);
    if (!group.counts.empty())
        return counts(skills, group, across, first);
    Items ticks;
    for (const SkillItem& item : group.items) {
        Field box = tick(item.*caption, skills, item.column);
        if (first && &item == &group.items.front())
            box.as(*first);
        ticks.push_back(box);
    }
    return Tiles{across, ticks}.downwards();
}

LiveText customSectionCaption(AnyCursor& screen, int section)
{
    // The text is read again at each call, so the caption follows the cursor to another record.
    return [&screen, section] { return trimmed(screen.get(element(&Jskill::s, section)).text()); };
}

Item customSectionItems(AnyCursor& screen, int section)
{
    constexpr int dashes = 40;
    Items ticks;
    // Items are numbered through all sections: with ten to a section, section 1 covers items 10 to
    // 19.
    for (int item = section * skillItemsPerSection; item < (section + 1) * skillItemsPerSection; ++item) {
        const auto text = [&screen, item] { return screen.get(element(&Jskill::t, item)).text(); };
        // The lambda text is copied into both the caption and the enabling test, since it goes out
        // of scope with this pass of the loop.
        const auto caption = [text] { return isBlank(text()) ? std::string(dashes, '-') : text(); };
        ticks.push_back(
            tick(caption, screen, element(&TickedScreen::l, item)).enabledIf([text] { return !isBlank(text()); }));
    }
    return Tiles{2, ticks}.downwards();
}

Navigator customScreenNavigator(AnyCursor& screens)
{
    return navigatorStoppingAtEnds(screens)
        .tips({"Top Record", "Previous Record", "Next Record", "Bottom Record"})
        .after([&screens] {
            if (screens.count() == 0)
                throw Refusal("There are no skills for this employee!", "Error");
        });
}

Grid testScoresGrid(AnyCursor& scores, const std::string& nameHeading)
{
    // A score is stored as typed, with no bound.
    return Grid{scores,
                {column(nameHeading, &TestScores::softname).characters(20),
                 column("Beg", &TestScores::scrm).withSign().editable(),
                 column("Int", &TestScores::scrg).withSign().editable(),
                 column("Adv", &TestScores::scra).withSign().editable()}}
        .whenEmpty("No tests");
}

} // namespace talvs::employees
