/*
 * Collects what a report prints: its own rows, linked rows, variables, conditions and the choice
 * of layout. The setters return the report so that calls can be chained. Conditions are only
 * stored, and are applied to the rows each time chosenRows() is called.
 */
#include "platform/printing/report.h"

#include "platform/core/text.h"

namespace talvs {
namespace {

struct NoColumns : Record {
    RECORD(NoColumns);
};

} // namespace

Report::Report(std::string layout, Rows rows) : layout_(std::move(layout)), rows_(std::move(rows)) {}

Report::Report(std::string layout) : Report(std::move(layout), NoColumns{}) {}

// Has no key, so the same rows are found from every place.
Report& Report::with(std::string_view name, Rows record)
{
    return link(name, {.rows = std::move(record)});
}

// The key is a column of the linked rows, and from is the source of a formula evaluated where the
// link is used. Rows whose key equals its result are the ones found.
Report& Report::relate(std::string_view name, Rows rows, ColumnRef key, std::string from)
{
    return link(name, {.rows = std::move(rows), .key = std::move(key), .from = std::move(from)});
}

Report& Report::child(std::string_view name, Rows rows)
{
    return link(name, {.rows = std::move(rows), .many = true});
}

Report& Report::child(std::string_view name, Rows rows, ColumnRef key, std::string from)
{
    return link(name, {.rows = std::move(rows), .key = std::move(key), .from = std::move(from), .many = true});
}

Report& Report::where(const Term& condition)
{
    conditions_.push_back(condition);
    return *this;
}

Report& Report::summaryOnly(bool only)
{
    summaryOnly_ = only;
    return *this;
}

Report& Report::allowOnPaper(PaperCopies copies)
{
    paperCopies_ = copies;
    return *this;
}

Report& Report::useStandardLayout()
{
    standardLayout_ = true;
    layoutFile_.clear();
    return *this;
}

Report& Report::useLayoutFile(std::filesystem::path file)
{
    layoutFile_ = std::move(file);
    return *this;
}

// Conditions add up: a row must meet all of them, and with none every row is chosen. The pointers
// lead into rows_ and are good only as long as those rows are. Conditions need rows with a known
// type, since it is dereferenced for each test.
std::vector<const Record*> Report::chosenRows() const
{
    std::vector<const Record*> chosen;
    chosen.reserve(rows_.size());
    for (std::size_t index = 0; index < rows_.size(); ++index) {
        const Record& row = rows_[index];
        const auto holds = [&](const Term& condition) { return condition.evaluate(*rows_.type(), row).flag(); };
        if (std::ranges::all_of(conditions_, holds))
            chosen.push_back(&row);
    }
    return chosen;
}

// Stored in lower case; setting the same name again, in any case, replaces the earlier value.
Report& Report::setVariable(std::string_view name, Variable variable)
{
    variables_.insert_or_assign(lower(name), std::move(variable));
    return *this;
}

// All kinds of link share one set of names, so a child replaces an earlier relation of the same
// name.
Report& Report::link(std::string_view name, Link link)
{
    links_.insert_or_assign(lower(name), std::move(link));
    return *this;
}

} // namespace talvs
