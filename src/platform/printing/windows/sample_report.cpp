/*
 * Makes up a report whose rows suit a layout, so that it can be shown without stored data. A first
 * pass over the layout's uses gives each name a column, from the schema or guessed from the name,
 * and corrects it by the way the name is printed. A second pass evaluates each formula and tries
 * other types where that fails. Only then are the columns turned into rows, since one name may
 * occur in several formulas and its type has to be settled first.
 */
#include "platform/printing/windows/sample_report.h"

#include "platform/core/text.h"
#include "platform/printing/render/report_data.h"

namespace talvs::printing {
namespace {

constexpr int sampleRows = 9;
constexpr int childRows = 3;
constexpr int rowsInGroup = 3;
constexpr int sampleDigits = 14;

bool mentions(std::string_view name, std::initializer_list<std::string_view> words)
{
    return std::ranges::any_of(words, [&](std::string_view word) { return contains(name, word); });
}

// "employee.emp_name" gives "emp_name". Without a dot, find returns npos, and npos + 1 wraps to 0,
// which keeps the whole name.
std::string columnOf(const std::string& name)
{
    return name.substr(name.find('.') + 1);
}

// Text becomes Memo, the kind by which makeWork finds names that may still take another type. A
// number gets 14 digits with 2 places, thus 12 whole ones, enough for the larger amounts of
// sampleValue.
ColumnInfo ofKind(const std::string& name, Kind kind)
{
    if (kind == Kind::Number)
        return {name, kind, sampleDigits, 2};
    return {name, kind == Kind::Text ? Kind::Memo : kind};
}

// The first table that has the column decides. The words are tried only after the schema, dates
// before amounts, so "total_date" is a date.
ColumnInfo guessColumn(const std::string& name, const Schema& schema)
{
    for (const TableInfo* table : schema.tables) {
        if (const ColumnInfo* column = table->type().find(name))
            return *column;
    }
    if (mentions(name, {"date", "ending", "as_of"}))
        return ofKind(name, Kind::Date);
    if (mentions(name, {"amount", "total", "hours", "rate", "gross", "balance", "ytd"}))
        return ofKind(name, Kind::Number);
    return ofKind(name, Kind::Text);
}

std::string sampleText(const ColumnInfo& column, int row)
{
    using Choices = std::array<const char*, 3>;
    static const std::vector<std::pair<std::string_view, Choices>> known{
        {"name", {"Alvarez, Maria", "Brennan, Thomas", "Chen, Li"}},
        {"addr", {"120 Main Street", "48 Harbor Road", "7 Elm Avenue"}},
        {"city", {"Springfield", "Riverton", "Fairview"}},
        {"state", {"NY", "NJ", "CT"}},
        {"zip", {"10001", "07030", "06824"}},
        {"phone", {"2125550101", "2125550142", "2125550177"}},
        {"num", {"10001", "10002", "10003"}},
        {"code", {"A1", "B2", "C3"}}};
    // The first word found in the name decides, so the order counts: "zip_code" gets a zip and not
    // a code.
    for (const auto& [word, choices] : known) {
        if (contains(column.name, word))
            return choices[row % choices.size()];
    }
    // The column's name serves as its text, with the row counted from 1 so that the lines differ.
    return proper(replaced(column.name, "_", " ")) + " " + std::to_string(row + 1);
}

Value sampleValue(const ColumnInfo& column, int row)
{
    const Date day = Date(2026, 3, 2) + 7 * row;
    const int wholeDigits = column.width - column.places;
    switch (column.kind) {
    case Kind::Integer:
        // Wide columns count from 1001, narrow ones from 1. With nine rows the narrow ones end at
        // 9, which still fits a single digit.
        return (wholeDigits > 5 ? 1001 : 1) + row;
    case Kind::Number:
        // Row 2 gives 125.5 + 74.5 = 200 in a wide column, and 0.25 + 0.10 = 0.35 where two whole
        // digits or fewer would not hold that.
        return wholeDigits > 2 ? 125.5_d + 37.25_d * row : 0.25_d + 0.05_d * row;
    case Kind::Flag:
        return row % 2 == 0;
    case Kind::Date:
        return day;
    case Kind::DateTime:
        return DateTime(day, 9, 30);
    case Kind::Bytes:
        return "";
    default:
        return sampleText(column, row);
    }
}

bool isNumeric(Kind kind)
{
    return kind == Kind::Number || kind == Kind::Integer;
}

// Serves as the Scope in which formulas are tried, answering each name with its sample value for
// row 0.
class Sampler : public Scope {
public:
    Sampler(const Layout& layout, const Schema& schema) : layout_(layout)
    {
        for (const Use& use : layout.uses) {
            for (const std::string& name : ownNames(use)) {
                // A name met before keeps the type that its earlier uses taught.
                if (!columns_.contains(name))
                    columns_[name] = guessColumn(columnOf(name), schema);
                // "client.name" belongs to client. A name without a dot belongs to the listing its
                // formula stands in, or to the report when use.child is empty.
                owners_[contains(name, ".") ? name.substr(0, name.find('.')) : use.child].insert(name);
                if (use.role == Use::Role::GroupKey)
                    groupKeys_.insert(name);
            }
            learnFromUse(use);
        }
        // A separate pass, because a later use may still change the type of a name in an earlier
        // formula.
        for (const Use& use : layout.uses)
            makeWork(use);
    }

    Report report()
    {
        Report report("", rowsOf("", layout_.body.pagePerRow ? 1 : sampleRows));
        // Adds the listings whose columns no formula names, so that they get rows as well.
        for (const std::string& child : layout_.children | std::views::keys)
            owners_[child];
        for (const std::string& owner : owners_ | std::views::keys) {
            if (!owner.empty())
                report.child(owner, rowsOf(owner, childRows));
        }
        return report.set(letterhead::companyName, "Sample Staffing Company")
            .set(letterhead::companyAddress, "100 Market Street\nSpringfield, NY 10001");
    }

    std::optional<Value> variable(std::string_view name) const override
    {
        if (const auto found = columns_.find(name); found != columns_.end())
            return sampleValue(found->second, 0);
        // A total has no column of its own; the 1 lets a formula that uses it, even as a divisor,
        // be worked out.
        return ReportData::builtIn(name).value_or(1); // the rest are totals
    }

private:
    // Built-in names are answered by ReportData and must not become columns.
    static std::vector<std::string> ownNames(const Use& use)
    {
        std::vector<std::string> names = use.formula->names;
        std::erase_if(names, [](const std::string& name) { return ReportData::builtIn(name).has_value(); });
        return names;
    }

    void retype(const std::string& name, Kind kind) { columns_[name] = ofKind(columnOf(name), kind); }

    // Only a formula that is a lone name says something about that name; in a longer one the
    // format belongs to the result. What is learned here replaces even the schema's type: a text
    // column printed with "$" becomes a number.
    void learnFromUse(const Use& use)
    {
        if (!use.formula->isName || ownNames(use).empty())
            return;
        const std::string& name = use.formula->names.front();
        const Kind kind = columns_[name].kind;
        const bool isDated = kind == Kind::Date || kind == Kind::DateTime;
        if (use.role == Use::Role::Picture)
            retype(name, Kind::Bytes);
        else if (!isDated && mentions(use.format, {"MM", "M/d", "yy", "ddd", ":mm"}))
            retype(name, Kind::DateTime);
        else if (!isNumeric(kind) && (use.role == Use::Role::Summed || mentions(use.format, {"$", "%"}) ||
                                      (isDigits(use.format) && use.format.size() == 1)))
            retype(name, Kind::Number);
    }

    bool works(const Use& use) const
    {
        try {
            const Value::Type type = use.formula->expression.evaluate(*this).type();
            // A formula to be summed must also give something that can be added up; a flag counts
            // as such.
            return use.role != Use::Role::Summed || type == Value::Type::Number || type == Value::Type::Flag;
        } catch (const Error&) {
            return false;
        }
    }

    /// Tries other types for one of the formula's names, then for all, until it can be worked out.
    void makeWork(const Use& use)
    {
        if (works(use))
            return;
        const std::vector<std::string> names = ownNames(use);
        std::vector<std::vector<std::string>> choices;
        for (const std::string& name : names)
            choices.push_back({name});
        // The full list goes in twice, and the first copy is then cut to the Memo names. For names
        // a and b the tries are a, b, those of them that are Memo, then both, so firmer types are
        // changed together only as a last resort.
        choices.push_back(names);
        choices.push_back(names);
        std::erase_if(choices[names.size()],
                      [&](const std::string& name) { return columns_[name].kind != Kind::Memo; });

        const auto guessed = columns_;
        for (const std::vector<std::string>& changed : choices) {
            // The first kind that works is kept, so a formula that would suit several ends with
            // numbers.
            for (const Kind kind : {Kind::Number, Kind::Flag, Kind::Date, Kind::DateTime, Kind::Text}) {
                for (const std::string& name : changed)
                    retype(name, kind);
                if (works(use))
                    return;
                // Each failed try is undone, and when none works the first guesses remain.
                columns_ = guessed;
            }
        }
    }

    std::vector<AnyRecord> rowsOf(const std::string& owner, int count)
    {
        // Keyed by the bare name, so "client.name" and a plain "name" inside the client listing
        // make one column; the first one entered stays.
        std::map<std::string, ColumnInfo> byName;
        for (const std::string& name : owners_[owner])
            byName.emplace(columnOf(name), columns_[name]);
        const auto columns = byName | std::views::values;
        const auto type = RecordType::make({columns.begin(), columns.end()});

        std::vector<AnyRecord> rows(count, AnyRecord(type));
        for (int row = 0; row < count; ++row) {
            // A column named as a group key takes row / 3, so nine rows form three groups: 0, 0,
            // 0, 1, 1, 1, 2, 2, 2.
            for (const ColumnInfo& column : type->columns())
                column.set(rows[row].record(),
                           sampleValue(column, groupKeys_.contains(column.name) ? row / rowsInGroup : row));
        }
        return rows;
    }

    const Layout& layout_;
    std::map<std::string, ColumnInfo, std::less<>> columns_;
    std::map<std::string, std::set<std::string>> owners_; // the names of each set of rows; "" is the report's own
    std::set<std::string> groupKeys_;
};

} // namespace

Report sampleReport(const Layout& layout, const Schema& schema)
{
    return Sampler(layout, schema).report();
}

} // namespace talvs::printing
