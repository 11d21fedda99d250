// The five pages of the criteria screen.

#include "data/code_tables.h"
#include "employees/widgets/pickers.h"
#include "employees/widgets/skill_panels.h"
#include "matching/forms/criteria_form.h"
#include "matching/zip_criteria.h"
#include "shell/dates.h"

namespace talvs::matching {

namespace {

// The highest weights that the spinners on the three kinds of page offer; the lowest is 0
// throughout, which leaves a section out.
constexpr int highestIndustrialWeight = 8;
constexpr int highestClericalWeight = 9;
constexpr int highestCustomWeight = 6;

constexpr auto screenSwitchTip = "If not checked this screen will not be included criteria";

// The right-click action keeps a reference to the cursor but its own copy of the column, so `row`
// has to outlive the field. The callers pass cursors that are members of the form.
Field weightSpinner(AnyCursor& row, const ColumnRef& weight, int highest, const std::string& section)
{
    return field(row, weight)
        .range(0, highest)
        .spinner(1)
        .characters(2)
        .named(section + " weight")
        .tip("0 - Exclude  Section From Search ")
        .onRightClick("set to 0", [&row, weight] { row.set(weight, 0); });
}

/// Ticks alone change nothing, which would otherwise be found out only from a list full of the wrong people.
Item weightHint()
{
    return Label{"A section counts only while Use is ticked and its weight is above 0; 1 counts the most."}.tone(
        Tone::Muted);
}

Item sectionHeading(LiveText caption, Field spinner)
{
    return Row{Label{std::move(caption)}.bold(), Stretch{}, Label{"Weight"}.tone(Tone::Muted), std::move(spinner)};
}

/// Makes the cards of one page of fixed skills: a card holds the groups that one weight governs.
struct SectionCards {
    AnyCursor& row;
    const std::vector<SkillSection>& sections;
    int highestWeight;

    /// `across` says, for each of the section's groups, how many of its controls stand side by side.
    Item operator()(std::int64_t Cquery::*weight, const std::vector<int>& across) const
    {
        // `weight` must belong to one of `sections`, as the section found is used directly.
        // `across` needs an entry for each group: {4, 1, 3} for `pri_c` sets the first group four
        // abreast, the second singly and the third three abreast.
        const std::vector<SkillGroup>& groups = std::ranges::find(sections, weight, &SkillSection::weight)->groups;
        Items items;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            // A group without a caption is headed DRIVING, and the spinner takes that name too
            // when the group comes first.
            const std::string caption = groups[i].caption.empty() ? "DRIVING" : groups[i].caption;
            // One weight governs the whole card, so the spinner stands beside the first caption
            // only; later groups get a plain heading.
            items.push_back(i == 0 ? sectionHeading(caption, weightSpinner(row, weight, highestWeight, caption))
                                   : Label{caption}.bold());
            items.push_back(employees::skillControls(row, groups[i], across[i], &SkillItem::criteriaCaption));
        }
        return Group{"", Column(items)};
    }
};

Item keywordsCard(AnyCursor& row, int card)
{
    constexpr int perCard = 10;
    // Cards count from 0 and captions from 1: card 1 starts at element 10 and shows Keyword 11 to
    // Keyword 20.
    const int first = card * perCard;
    Items keywords;
    for (int i = first; i < first + perCard; ++i) {
        const std::string name = "Keyword " + std::to_string(i + 1);
        // Both fields take the same index, which ties each tick to its own keyword.
        keywords.push_back(Row{field(row, element(&Jresume::c, i)).named(name + " used"),
                               field(row, element(&Jresume::p, i)).named(name)});
    }
    return Group{"Keywords " + std::to_string(first + 1) + " to " + std::to_string(first + perCard), Column(keywords)};
}

Item availabilityCard(AnyCursor& order)
{
    Items ticks;
    // The same table pairs each flag with an employee's column, which the pool reader fetches only
    // when the order's flag is set.
    for (const Availability& flag : generalAvailability())
        ticks.push_back(tick(flag.caption, order, flag.asked));
    return Group{"General Availability", Tiles{4, ticks}};
}

} // namespace

Item CriteriaForm::industrialPage()
{
    // All the cards of the page share the `fixed_` row, so weights and skills edited here go into
    // one record of the order.
    const SectionCards card{fixed_, industrialSections(), highestIndustrialWeight};
    return Column{
        Tiles{2, {card(&Cquery::pri_1, {3}), Tiles{2, {card(&Cquery::pri_4, {1}), card(&Cquery::pri_5, {1})}}}},
        Tiles{4,
              {card(&Cquery::pri_2, {1}), card(&Cquery::pri_3, {1}), card(&Cquery::pri_6, {1}),
               card(&Cquery::pri_7, {1})}},
        Stretch{},
        Row{tick("Use", fixed_, &Cquery::includei).tip(screenSwitchTip), weightHint(), Stretch{},
            Button{"Print", [this] { printCriteria(); }}.tip("Print the criteria of all the pages"), pageCommands()},
    };
}

Item CriteriaForm::clericalPage()
{
    // Works on the same `fixed_` row as the industrial page, but with its own sections, a higher
    // weight limit and its own Use switch, `includec` instead of `includei`.
    const SectionCards card{fixed_, clericalSections(), highestClericalWeight};
    return Column{
        Row{Column{card(&Cquery::pri_x, {1}), testingCard()},
            Column{card(&Cquery::pri_t, {2, 2}), card(&Cquery::pri_r, {2, 2}), card(&Cquery::pri_p, {4})},
            Column{card(&Cquery::pri_c, {4, 1, 3}), card(&Cquery::pri_b, {3}), card(&Cquery::pri_n, {3, 3})}},
        Row{tick("Use", fixed_, &Cquery::includec)
                .tip("If not checked this screen will not be included criteria/scores are seperate"),
            weightHint(), Stretch{}, pageCommands()},
    };
}

Item CriteriaForm::testingCard()
{
    // The scores are rows of `tests_`, while the switch that brings them into the search is in the
    // `switches_` row. Erasing scores therefore leaves the tick as it was.
    return Group{"", employees::testScoresGrid(tests_, "Testing").rows(4).unsorted(),
                 Row{tick("Include in Search", switches_, &Jresume::inctest)
                         .tip("If not checked these scores will not be included criteria"),
                     Stretch{},
                     listButtons(tests_, {jsoft, &Jsoft::jobno, &Jsoft::softname, softskil, &Softskil::so_applica},
                                 employees::locsoft)}};
}

Item CriteriaForm::customPage()
{
    Items sections;
    for (int section = 0; section < skillSectionCount; ++section) {
        // Section i takes its weight from element i of `pri_` in the screen on view, so each
        // custom screen has weights of its own.
        const Field spinner = weightSpinner(screens_, element(&Jquery::pri_, section), highestCustomWeight,
                                            "Section " + std::to_string(section + 1));
        sections.push_back(Group{"", sectionHeading(employees::customSectionCaption(screens_, section), spinner),
                                 employees::customSectionItems(screens_, section)});
    }
    const auto eraseScreen = [this] {
        // The guard is the order's row, not the screen itself. Once the screen is gone the cursor
        // moves to the first one left; answering no leaves it where it was.
        if (erase(screens_, order_))
            screens_.first();
    };
    // Browsing lets go of the order first, whether or not the order has a screen to move to.
    const Condition releaseOrder = [this] { return order_.unlock(), true; };
    return Column{
        Tiles{2, sections},
        Stretch{},
        Row{tick("Use", screens_, &Jquery::include).tip("All required user defined skill screens must be checked"),
            employees::customScreenNavigator(screens_).before(releaseOrder).withoutRow(releaseOrder),
            searchButton("Find", [this](By by) { employees::findSkillScreen(screens_, by, jobno_); }),
            Button{"Add", [this] { addCustomScreen(); }}.tip("Add a user defined skill screen"),
            Button{"Del", eraseScreen}.needsRow(screens_), Stretch{}, pageCommands()},
    };
}

Item CriteriaForm::resumePage()
{
    // Three cards of ten cover elements 0 to 29, all in the one `switches_` row.
    return Column{
        Tiles{3, {keywordsCard(switches_, 0), keywordsCard(switches_, 1), keywordsCard(switches_, 2)}},
        Stretch{},
        Row{tick("Use", switches_, &Jresume::include).tip(screenSwitchTip),
            Label{"A candidate's resume must contain every ticked keyword."}.tone(Tone::Muted), Stretch{},
            pageCommands()},
    };
}

Item CriteriaForm::miscPage()
{
    // Zip codes and availability are stored in the job order itself, optional skills and locations
    // in lists with a row for each name.
    return Column{zipCard(), Tiles{2, {optionalSkillsCard(), locationsCard()}}, availabilityCard(order_),
                  Row{Stretch{}, pageCommands()}};
}

Item CriteriaForm::zipCard()
{
    const auto box = [this](const ColumnRef& zip) { return field(order_, zip).upperCase(); };
    std::vector<Labelled> boxes;
    // The array `zip` serves two purposes: its first `prefixCount` elements are the numbered
    // boxes, and the element after them is the start of the range, whose end is the separate
    // column `zip0`.
    for (int i = 0; i < ZipCriteria::prefixCount; ++i)
        boxes.emplace_back(std::to_string(i + 1), box(element(&Joborder::zip, i)));
    boxes.emplace_back("From", box(element(&Joborder::zip, ZipCriteria::prefixCount)));
    boxes.emplace_back("To", box(&Joborder::zip0));
    return Group{
        "Zip Codes", Fields{boxes}.across(4),
        tick("Use", switches_, &Jresume::inczip).tip("If not checked zip codes will not be included criteria")};
}

Item CriteriaForm::optionalSkillsCard()
{
    // Starts the date picker from the expiry date of the current row and writes the result back to
    // that row.
    const auto pickExpiry = [this] { optionalSkills_.set(&Jtitle::date, datepick(*this, optionalSkills_->date)); };
    return Group{"",
                 Grid{optionalSkills_,
                      {column("Optional Skills", &Jtitle::title).characters(24),
                       column("Exp. Date", &Jtitle::date).editable().onRightClick("choose a date", pickExpiry)}}
                     .unsorted()
                     .whenEmpty("No optional skills"),
                 Row{tick("Use", switches_, &Jresume::inctitle)
                         .tip("If not checked optional skills will not be included criteria"),
                     Stretch{},
                     listButtons(optionalSkills_, {jtitle, &Jtitle::jobno, &Jtitle::title, addskill, &Addskill::sname},
                                 employees::locaddsk)}};
}

Item CriteriaForm::locationsCard()
{
    // Needs no editable column: a location is only added or erased here, through the shared
    // buttons.
    return Group{
        "", Grid{locations_, {column("Location", &Jcity::city)}}.unsorted().whenEmpty("No locations"),
        Row{tick("Use", switches_, &Jresume::inccity).tip("If not checked locations will not be included criteria"),
            Stretch{},
            listButtons(locations_, {jcity, &Jcity::jobno, &Jcity::city, prcities, &Prcities::city},
                        employees::loccity)}};
}

} // namespace talvs::matching
