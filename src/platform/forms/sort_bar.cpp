/*
 * Builds a bar of buttons through which the user sorts and filters one cursor. The plain and
 * advanced dialogs both end in expression text that setFilter puts into the cursor's user view,
 * and clearing passes it a blank text. Sorting by columns sets the cursor's own order instead,
 * while an index expression goes into the user view beside the filter. The dialogs edit local
 * variables by reference, which works because each runs to its end before its function returns.
 */
#include "platform/forms/sort_bar.h"

#include "platform/forms/kit.h"

namespace talvs {
namespace {

constexpr int linesOffered = 3;
constexpr int nameWidth = 18;

/// The columns' names, after an entry for none.
Choices columnsOf(const RecordType& type)
{
    // The empty value marks a line with no column picked, and both dialogs skip such lines.
    Choices names{Choice{"", "(none)"}};
    for (const ColumnInfo& column : type.columns())
        if (column.kind != Kind::Bytes)
            names.emplace_back(column.name);
    return names;
}

/// Runs a dialog whose OK button keeps it open while `apply` refuses.
bool applyOrCancel(const std::string& title, const Item& contents, const Action& apply)
{
    Form form(title);
    // accept() runs only if `apply` returns, so an exception from it leaves the dialog open with
    // what was typed.
    const Button ok = Button{"OK", [&] { apply(), form.accept(); }}.primary();
    form.setContents(Column{contents, Row{Stretch{}, ok, CancelButton{}}});
    return form.exec();
}

void setFilter(AnyCursor& cursor, const std::string& text)
{
    // Changing a copy keeps the view's order and its unique setting. The expression is built
    // before the cursor is touched, so if that throws, the old filter stays.
    UserView view = cursor.userView();
    view.filter = isBlank(text) ? std::nullopt : std::optional(Expression(text));
    cursor.setUserView(std::move(view));
}

void chooseOrder(AnyCursor& cursor)
{
    struct Key {
        std::string column;
        bool descending = false;
    };
    // The fields write into these elements by reference, so the array must not move while the
    // dialog is open.
    std::array<Key, linesOffered> keys;
    std::vector<Labelled> lines;
    for (Key& key : keys)
        lines.emplace_back(
            lines.empty() ? "Sort By" : "Then By",
            field(key.column, Unstored::QuerySetting).choices(columnsOf(cursor.type())).characters(nameWidth),
            tick("Descending", key.descending));
    if (!dialog("Sort Order", Fields(lines)))
        return;
    Order order;
    // Lines left at none are skipped wherever they stand: none, `city`, none sorts by `city`
    // alone. With no column picked, the cursor gets an empty order.
    for (const Key& key : keys)
        if (!key.column.empty())
            order.emplace_back(col(key.column), key.descending);
    cursor.setOrder(std::move(order));
    cursor.first();
}

/// One line of the plain filter dialog.
struct Criterion {
    std::string column;
    std::string comparison = "=";
    std::string value;

    /// In the expression language. Text is compared whatever its case.
    std::string expression(const RecordType& type) const
    {
        // Comes first because this test needs no value, whatever was typed before.
        if (comparison == "empty")
            return "empty(" + column + ")";
        const ColumnInfo& info = type[column];
        // Quotes are doubled so that the value cannot end the literal early: a"b becomes "A""B".
        const std::string text = '"' + replaced(upper(trimmed(value)), "\"", "\"\"") + '"';
        const std::string asText = "upper(alltrim(text(" + column + ")))";
        if (comparison == "contains")
            return text + " $ " + asText;
        // The length is that of the typed value, without the added quotes: `smi` on `name` gives
        // left(upper(alltrim(text(name))), 3) = "SMI".
        if (comparison == "begins")
            return "left(" + asText + ", " + std::to_string(length(trimmed(value))) + ") = " + text;
        switch (info.kind) {
        // Written without quotes, so that the values compare as numbers: 9 is less than 12, though
        // as text it would come after.
        case Kind::Integer:
        case Kind::Number:
            return column + ' ' + comparison + ' ' + EntryFormat::of(info).parse(value).number().text();
        // A time is cut to its day by ttod(), so that "is" a given date matches any hour of that
        // day.
        case Kind::Date:
        case Kind::DateTime:
            return (info.kind == Kind::Date ? column : "ttod(" + column + ")") + ' ' + comparison + " {" +
                   EntryFormat{.kind = Kind::Date}.parse(value).date().text() + '}';
        // Only the first letter or digit counts: `yes`, `True` and `1` mean true, `no` means
        // false.
        case Kind::Flag:
            return column + ' ' + comparison + (contains("YT1", left(upper(trimmed(value)), 1)) ? " true" : " false");
        default:
            return "upper(alltrim(" + column + ")) " + comparison + ' ' + text;
        }
    }
};

void choosePlainFilter(AnyCursor& cursor)
{
    // The symbols go into the expression as they stand, while `begins`, `contains` and `empty`
    // have branches of their own in Criterion::expression. Another word added here needs one too.
    const Choices comparisons{
        {"=", "is"},           {"<>", "is not"},      {"begins", "begins with"}, {"contains", "contains"},
        {">", "is more than"}, {">=", "is at least"}, {"<", "is less than"},     {"<=", "is at most"},
        {"empty", "is empty"}};
    std::array<Criterion, linesOffered> criteria;
    // The spaces belong to the value, which is put between the conditions as it is.
    std::string joiner = " and ";
    std::vector<Labelled> lines;
    for (Criterion& criterion : criteria) {
        const Condition hasColumn = [&criterion] { return !criterion.column.empty(); };
        lines.emplace_back(
            "Field",
            field(criterion.column, Unstored::QuerySetting).choices(columnsOf(cursor.type())).characters(nameWidth),
            field(criterion.comparison, Unstored::QuerySetting)
                .choices(comparisons)
                .named("Comparison")
                .enabledIf(hasColumn),
            field(criterion.value, Unstored::QuerySetting)
                .characters(nameWidth)
                .named("Value")
                .enabledIf(hasColumn)
                .enabledIf([&criterion] { return criterion.comparison != "empty"; }));
    }
    lines.emplace_back(
        "Match",
        field(joiner, Unstored::QuerySetting).radiosInRow({{" and ", "All of these"}, {" or ", "Any of these"}}));
    applyOrCancel("Filter", Fields(lines), [&] {
        std::vector<std::string> conditions;
        // Every condition is built before the filter is set, so one that throws changes nothing.
        // They all share one joiner, so no brackets are needed between them.
        for (const Criterion& criterion : criteria)
            if (!criterion.column.empty())
                conditions.push_back(criterion.expression(cursor.type()));
        setFilter(cursor, joined(conditions, joiner));
    });
}

void buildFilter(AnyCursor& cursor)
{
    const std::optional<Expression>& filter = cursor.userView().filter;
    // Starts from the filter in force, so one made in the plain dialog can be refined here as
    // text.
    buildExpression("Advanced Filter", cursor.type(), filter ? filter->source() : "", Unstored::QuerySetting,
                    [&](const std::string& text) { setFilter(cursor, text); });
}

/// `indexcrea`: an order of the user's own. It takes effect at once, and the dialog stays open.
void indexcrea(AnyCursor& cursor, Form& host)
{
    std::string expression;
    bool unique = false;
    const Action build = [&] {
        // Cancelling the builder gives no value and keeps the expression already there.
        expression = buildExpression("Expression Builder", cursor.type(), expression, Unstored::QuerySetting)
                         .value_or(expression);
    };
    const Action create = [&] {
        // Replaces the user's order and the unique setting but carries the filter over. The form
        // behind is refreshed here because this dialog stays open.
        cursor.setUserView({cursor.userView().filter, Expression(expression), unique});
        host.refresh();
    };
    Form form("Create An Index");
    form.setContents(Column{
        Fields{{"Index Expression",
                field(expression, Unstored::QuerySetting).characters(40).onRightClick("Expression Builder", build)}},
        Row{tick("Unique", unique), Stretch{}, Button{"Create The Index", create}.primary(), CloseButton{}}});
    form.exec();
}

} // namespace

QWidget* SortBar::build(Form& form) const
{
    AnyCursor& cursor = *cursor_;
    // The action outlives this call, so it holds its own copy of `onClear_` and refers to the
    // cursor, which must outlive the bar. The move to the first row comes last, after `onClear`
    // has made its changes.
    const Action clear = [&cursor, onClear = onClear_] {
        setFilter(cursor, "");
        if (onClear)
            onClear();
        cursor.first();
    };
    const auto lightWhenFiltered = [&cursor] { return cursor.userView().filter ? Tone::Accent : Tone::Normal; };
    // Gives a button the bar's own conditions. Clr is built without this, since it has a wider
    // rule.
    const auto described = [&](Button button) {
        for (const Condition& condition : traits_.enabledIf)
            button.enabledIf(condition);
        return button.compact();
    };
    // Clr stays within reach of a filter that nothing passes.
    QWidget* bar = Row{described(Button{"Sort", [&cursor] { chooseOrder(cursor); }}
                                     .tip("Choose A Sort Order")
                                     .onRightClick("Create An Index", [&cursor, &form] { indexcrea(cursor, form); })),
                       described(Button{"&Adv", [&cursor] { buildFilter(cursor); }}.tip("Create An Advanced Filter")),
                       Button{"&Clr", clear}
                           .compact()
                           .tip("Clear Filter")
                           .tone(lightWhenFiltered)
                           .enabledIf([&cursor, conditions = traits_.enabledIf] {
                               return cursor.userView().filter ||
                                      std::ranges::all_of(conditions, [](const Condition& holds) { return holds(); });
                           }),
                       described(Button{"&Filt", [&cursor] { choosePlainFilter(cursor); }})}
                       .build(form);
    // The conditions are already on the buttons. Applied to the whole bar as well, they would
    // disable Clr along with the rest.
    Traits rest = traits_;
    rest.enabledIf.clear();
    rest.apply(form, bar);
    return bar;
}

} // namespace talvs
