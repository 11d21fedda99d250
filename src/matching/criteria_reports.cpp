/*
 * Builds the printable reports of one job order's criteria, with the requirements put into words.
 * The rows are read once, turned into lines by the linesOf() overloads and attached to their
 * reports as children; a last pass gives every report the same title, order, client and switches.
 * Unlike a search, the reports also show criteria that are switched off or weighted 0.
 */
#include "matching/criteria_reports.h"

#include "assignments/lookups.h"
#include "data/clients.h"
#include "data/skill_catalogue.h"
#include "platform/core/text.h"

namespace talvs::matching {

namespace {

/// A group of skills with its weight and, in words, what is required of it.
struct SectionLine : Record {
    RECORD(SectionLine);
    // Ties a line to its screen in the report; lines of the fixed skills leave it blank.
    COLUMN(letter, Text<1>); // of a custom screen
    COLUMN(caption, Text<40>);
    COLUMN(weight, Integer<1>);
    COLUMN(required, Memo);
};

struct KeywordLine : Record {
    RECORD(KeywordLine);
    COLUMN(keyword, Memo);
    COLUMN(used, Flag);
};

/// "WPM: speed 40, errors 3, 5%"; blank when the test asks nothing.
std::string inWords(const SpeedTest& test, const FixedSkills& asked)
{
    // A figure of 0 or less asks nothing and becomes blank, so speed 40, errors 0 and 5 percent
    // read "speed 40, 5%".
    const auto figure = [](const char* before, std::int64_t value, const char* after = "") {
        return value > 0 ? before + std::to_string(value) + after : "";
    };
    const std::string figures =
        joinedFilled({figure("speed ", asked.*test.speed), figure("errors ", asked.*test.errors),
                      figure("", asked.*test.percent, "%")},
                     ", ");
    return figures.empty() ? "" : test.caption + ": " + figures;
}

std::string inWords(const SkillGroup& group, const FixedSkills& asked)
{
    std::vector<std::string> required;
    // A test that asks nothing adds a blank here, which the joining at the end leaves out.
    for (const SpeedTest& test : group.tests)
        required.push_back(inWords(test, asked));
    for (const SkillCount& count : group.counts) {
        // A count with a ceiling is a maximum: 2 reads "at most 2" there and "at least 2"
        // elsewhere. 0 asks nothing in either case.
        if (asked.*count.column > 0)
            required.push_back(count.caption + (count.ceiling > 0 ? " at most " : " at least ") +
                               std::to_string(asked.*count.column));
    }
    for (const SkillItem& item : group.items) {
        if (asked.*item.column)
            required.push_back(item.criteriaCaption);
    }
    // Tests have commas within their own text, so a group with tests puts each requirement on a
    // line of its own.
    return joinedFilled(required, group.tests.empty() ? ", " : "\n");
}

std::vector<SectionLine> linesOf(const std::vector<SkillSection>& sections, const Cquery& asked)
{
    std::vector<SectionLine> lines;
    for (const SkillSection& section : sections) {
        // Each group gets a line, even with nothing required, and groups of one section repeat
        // that section's weight.
        for (const SkillGroup& group : section.groups)
            lines.push_back({.caption = group.caption.empty() ? "DRIVING" : group.caption,
                             .weight = asked.*section.weight,
                             .required = inWords(group, asked)});
    }
    return lines;
}

std::vector<SectionLine> linesOf(const std::vector<Jquery>& screens)
{
    std::vector<SectionLine> lines;
    for (const Jquery& screen : screens) {
        for (int section = 0; section < skillSectionCount; ++section) {
            std::vector<std::string> required;
            // The items of all sections stand in one flat array: with 10 to a section, section 2
            // would take items 20 to 29. An item without its tick adds a blank, so it is not
            // printed.
            for (int item = section * skillItemsPerSection; item < (section + 1) * skillItemsPerSection; ++item)
                required.push_back(screen.l[item] ? screen.t[item] : "");
            lines.push_back({.letter = screen.wskill,
                             .caption = screen.s[section],
                             .weight = screen.pri_[section],
                             .required = joinedFilled(required, ", ")});
        }
    }
    return lines;
}

std::vector<KeywordLine> linesOf(const Jresume& row)
{
    std::vector<KeywordLine> lines;
    for (int i = 0; i < Jresume::keywords; ++i) {
        // Keywords without a tick are listed too, with `used` false; only blank ones are dropped.
        if (!isBlank(row.p[i]))
            lines.push_back({.keyword = row.p[i], .used = row.c[i]});
    }
    return lines;
}

// Returns the query rather than its rows, so that the caller chooses between first() and all().
template <class R>
Query<R> rowsOf(const Database& db, const Table<R>& table, const std::string& jobno)
{
    return db.from(table).where(&R::jobno, jobno);
}

} // namespace

std::vector<Report> criteriaReports(const Database& db, const std::string& jobno)
{
    // Comes first because it refuses an unknown order before any criteria are read.
    const Joborder order = assignments::requireJobOrder(db, jobno);
    // An order without this row is reported from a blank one, so its report is still produced.
    const Cquery fixed = rowsOf(db, cquery, jobno).first().value_or(Cquery{});
    const Jresume switches = rowsOf(db, jresume, jobno).first().value_or(Jresume{});
    const std::vector<Jquery> screens = rowsOf(db, jquery, jobno).all();

    std::vector<Report> reports{
        Report{"jobisk1", fixed}
            .child("industrial", linesOf(industrialSections(), fixed))
            .child("clerical", linesOf(clericalSections(), fixed)),
        Report{"jobsoft", rowsOf(db, jsoft, jobno).all()},
        Report{"jobQUERY", screens}.child("sections", linesOf(screens), &SectionLine::letter, "wskill"),
        Report{"jobresum", switches}.child("keywords", linesOf(switches)),
        Report{"jobopt", rowsOf(db, jtitle, jobno).all()},
        Report{"jobCITY", rowsOf(db, jcity, jobno).all()},
    };
    const std::optional<Arcustmr> client = findClient(db, order.custno);
    for (Report& report : reports)
        report.set("thetitle", order.title).with("order", order).with("client", client).with("switches", switches);
    return reports;
}

} // namespace talvs::matching
