#pragma once

#include "platform/printing/render/drawing.h"

#include <unordered_map>

namespace talvs::printing {

struct Place;

/// The rows being printed: the report's own, or those of a child for one row of its parent.
struct RowSet {
    const RecordType* type = nullptr;
    std::vector<const Record*> rows;
    std::string name;
    const Place* parent = nullptr;
    std::size_t serial = 0; // tells one set from another in the cache of totals
};

struct PageFacts {
    int number = 1;
    int count = 0; // 0 while not known
    bool isLast = false;
};

/// Where a formula is evaluated: a row, and the rows that its totals cover.
struct Place {
    const RowSet* set = nullptr;
    std::size_t row = 0;
    std::size_t first = 0;
    std::size_t end = 0;
    PageFacts page;

    /// On the first row, with totals over all.
    static Place whole(const RowSet& set) { return {&set, 0, 0, set.rows.size()}; }
    Place at(std::size_t other) const { return {set, other, first, end, page}; }
};

/// Gives the formulas of a layout their values from a report. Every failure is a LayoutError.
class ReportData {
public:
    /// Checks that the report has every name that the layout uses.
    ReportData(const Layout& layout, const Report& report, std::filesystem::path pictureFolder);

    /// The value that a name has when no report gives it one; nothing for a name that is not built in.
    static std::optional<Value> builtIn(std::string_view name);

    const Layout& layout() const { return layout_; }
    const Report& report() const { return report_; }

    RowSet ownRows();
    RowSet childRows(std::string_view name, const Place& parent);
    /// Applies the body's where and order.
    void arrange(RowSet& set, const Body& body);

    Value value(const Formula& formula, const Place& place);
    /// A missing condition holds.
    bool holds(const FormulaPtr& condition, const Place& place);
    Lines lines(const Text& text, const Place& place);
    /// Whether the text has values and all of them print as nothing.
    bool saysNothing(const Text& text, const Place& place);
    /// Null when the value is blank or is no picture.
    QImage picture(const Text& source, const Place& place);
    /// A variable of the report, or else the built-in value.
    Value variable(std::string_view name) const;

private:
    class FormulaScope;

    /// A name as found: a column of a row (which may be missing), or a value with its places.
    struct Found {
        const ColumnInfo* column = nullptr;
        const Record* record = nullptr;
        Report::Variable variable;
    };

    struct LinkIndex {
        FormulaPtr from;
        std::map<Value, std::vector<const Record*>> rows;
        bool searching = false;
    };

    struct CachedTotal {
        std::size_t serial = 0;
        std::size_t first = 0;
        std::size_t end = 0;
        Value value;
    };

    void checkName(const std::string& name, const Use& use);
    const ColumnInfo* column(const RecordType* type, std::string_view name);
    const Report::Link* link(std::string_view name) const;
    const std::vector<const Record*>& linkedRows(std::string_view name, const Place& place, int line);
    Found find(std::string_view name, const Place& place, int line);
    Value read(std::string_view name, const Place& place, int line);
    int places(const Formula& formula, const Place& place);
    std::string shown(const Text::Piece& piece, const Place& place);
    std::optional<RowSet> childUnder(const Total& total, const Place& place);
    /// One of the program's own pictures, or a file in the picture folder. Throws LayoutError for a path out of it.
    QImage pictureFile(const Text& source, const std::string& name) const;
    Value total(const Total& total, const Place& place);
    Value fold(const Total& total, const Place& place, std::size_t first, std::size_t end);

    const Layout& layout_;
    const Report& report_;
    std::filesystem::path pictureFolder_;
    std::size_t setsMade_ = 0;
    std::unordered_map<const RecordType*, std::map<std::string, const ColumnInfo*, std::less<>>> columns_;
    std::map<std::string, LinkIndex, std::less<>> indexes_;
    std::unordered_map<const Formula*, int> places_;
    std::unordered_map<const Total*, CachedTotal> totals_;
    std::pair<std::string, QImage> lastPicture_;
};

} // namespace talvs::printing
