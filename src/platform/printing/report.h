#pragma once

#include "platform/printing/rows.h"
#include "platform/store/term.h"

#include <filesystem>

namespace talvs {

/// The variables that the standard heading prints. The shell adds them to every report.
namespace letterhead {
inline constexpr const char* companyName = "company_name";
inline constexpr const char* companyAddress = "company_address"; // lines separated by line feeds
inline constexpr const char* printedAt = "printed_at";           // a DateTime
} // namespace letterhead

/// How often a report may be put on paper.
enum class PaperCopies {
    Any,
    /// As for checks: one whole copy, and the caller hears of it even when it was printed from the preview.
    One,
    /// As for a check that is on paper already.
    None,
};

/// The name of a layout and the data that it is given. See docs/layouts.md.
///
///     Report{"empasg1", assignments}
///         .set("as_of", today)                                       // {as_of}
///         .with("employee", employee)                                // {employee.emp_name}
///         .relate("client", clients, &Arcustmr::number, "number")    // {client.name}
class Report {
public:
    struct Variable {
        Value value;
        int places = 0;
    };

    /// Other rows that a layout reaches by name.
    struct Link {
        Rows rows;
        std::optional<ColumnRef> key; // none when they do not depend on the report's row
        std::string from;
        bool many = false;
    };

    Report(std::string layout, Rows rows);
    /// For a layout that needs no rows, such as a letter: it is printed once.
    explicit Report(std::string layout);

    /// A Decimal prints with two places and a whole-number type with none, unless the layout says otherwise.
    template <class T>
    Report& set(std::string_view name, const T& value)
    {
        return setVariable(name, {Value(value), std::same_as<T, Decimal> ? 2 : 0});
    }
    /// One record, read as name.column. An empty optional gives blanks.
    Report& with(std::string_view name, Rows record);
    /// For each row, the first of `rows` whose `key` equals `from`: a column of the row, or any expression
    /// ("order.number"). Read as name.column; blanks when there is none.
    Report& relate(std::string_view name, Rows rows, ColumnRef key, std::string from);
    /// Rows for a listing inside the layout.
    Report& child(std::string_view name, Rows rows);
    /// The same, narrowed for each row of the report to those whose `key` equals `from`.
    Report& child(std::string_view name, Rows rows, ColumnRef key, std::string from);

    /// Prints only the rows that meet the condition. Conditions add up.
    Report& where(const Term& condition);
    /// Leaves out the detail lines and keeps the totals.
    Report& summaryOnly(bool only = true);
    /// Prints with the program's own layout even when the company has a copy.
    Report& useStandardLayout();
    /// Prints with a layout file that the user picked.
    Report& useLayoutFile(std::filesystem::path file);
    Report& allowOnPaper(PaperCopies copies);

    const std::string& layout() const { return layout_; }
    const Rows& rows() const { return rows_; }
    const std::map<std::string, Variable, std::less<>>& variables() const { return variables_; }
    const std::map<std::string, Link, std::less<>>& links() const { return links_; }
    /// The rows that meet the conditions, in order.
    std::vector<const Record*> chosenRows() const;
    bool isSummaryOnly() const { return summaryOnly_; }
    bool usesStandardLayout() const { return standardLayout_; }
    const std::filesystem::path& layoutFile() const { return layoutFile_; }
    PaperCopies paperCopies() const { return paperCopies_; }

private:
    Report& setVariable(std::string_view name, Variable variable);
    Report& link(std::string_view name, Link link);

    std::string layout_;
    Rows rows_;
    std::map<std::string, Variable, std::less<>> variables_;
    std::map<std::string, Link, std::less<>> links_;
    std::vector<Term> conditions_;
    bool summaryOnly_ = false;
    bool standardLayout_ = false;
    std::filesystem::path layoutFile_;
    PaperCopies paperCopies_ = PaperCopies::Any;
};

} // namespace talvs
