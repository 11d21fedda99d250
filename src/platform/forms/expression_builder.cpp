/*
 * Lets the user compose an expression by typing it or by inserting fields, functions and operators
 * from lists and buttons. buildExpression() holds the text and the memo is bound to that same
 * string, so OK checks, and the function returns, what the box has stored in it. Operators, fields
 * and functions alike go through insert(), which writes at the caret of the memo.
 */
#include "platform/forms/kit.h"

#include <QPlainTextEdit>

namespace talvs {
namespace {

/// Something that can be put into an expression.
struct Word : Record {
    RECORD(Word);
    COLUMN(text, Text<24>);
    COLUMN(meaning, Text<30>);
};

Word word(std::string text, std::string meaning)
{
    return {.text = std::move(text), .meaning = std::move(meaning)};
}

std::vector<Word> fieldsOf(const RecordType& type)
{
    static const std::map<Kind, std::string> kinds = {
        {Kind::Text, "Text"},      {Kind::Memo, "Text"}, {Kind::Integer, "Number"},        {Kind::Number, "Number"},
        {Kind::Flag, "Yes or no"}, {Kind::Date, "Date"}, {Kind::DateTime, "Date and time"}};
    std::vector<Word> words;
    // A column whose kind has no word in the map is left out of the list, which also keeps at()
    // from throwing.
    for (const ColumnInfo& column : type.columns())
        if (kinds.contains(column.kind))
            words.push_back(word(column.name, kinds.at(column.kind)));
    return words;
}

// Arguments that the user must give are left blank and usual ones are filled in. Each entry ends
// with a closing parenthesis, on which insert() relies to place the caret.
std::vector<Word> functions()
{
    return {word("upper()", "Text in capitals"),
            word("alltrim()", "Without outer blanks"),
            word("left(, 1)", "The first characters"),
            word("right(, 1)", "The last characters"),
            word("val()", "A text's number"),
            word("str(, 10, 2)", "A number as text"),
            word("abs()", "Without its sign"),
            word("round(, 2)", "Rounded"),
            word("date()", "Today"),
            word("year()", "A date's year"),
            word("month()", "A date's month"),
            word("dtos()", "A date as text that sorts"),
            word("empty()", "Blank, zero or no date"),
            word("between(, , )", "Value, lowest, highest"),
            word("inlist(, , )", "Value, and what it may be"),
            word("if(, , )", "Condition, then, otherwise")};
}

// Keeps references to the caller's text and check, so both must outlive the form.
class ExpressionBuilder : public Form {
public:
    ExpressionBuilder(const std::string& title, const RecordType& type, std::string& text, const Feeds& feeds,
                      const std::function<void(const std::string&)>& check)
        : Form(title)
    {
        fields_.assign(fieldsOf(type));
        functions_.assign(functions());
        Items operators;
        // The blanks around each sign keep it apart from its neighbours: "and" after a field gives
        // "name and ".
        for (const char* sign : {"=", "<>", "<", "<=", ">", ">=", "+", "-", "and", "or", "not", "(", ")"})
            operators.emplace_back(
                Button{sign, [this, sign] { insert(std::string(" ") + sign + ' '); }}.compact().skipped());
        operators.emplace_back(Stretch{});
        // A given check replaces the plain parse and sees blank text too; without one, blank text
        // passes unparsed. If either throws, accept() is not reached and the dialog stays open.
        const Action ok = [this, &text, &check] {
            if (check)
                check(text);
            else if (!isBlank(text))
                Expression{text};
            accept();
        };
        setContents(Column{
            Fields{{"Expression", field(text, feeds).lines(3).characters(60).as(box_)}}.labelsAbove(), Row(operators),
            Row{list(fields_, "Field", "Kind"), list(functions_, "Function", "Gives")},
            Row{Label{"Double-click to insert. Write text as \"NY\" and a date as {12/31/2026}."}.tone(Tone::Muted),
                Stretch{}, Button{"OK", ok}.primary(), CancelButton{}}});
        onOpen([this] { memo().moveCursor(QTextCursor::End); });
    }

private:
    Grid list(Cursor<Word>& words, const char* heading, const char* explanation)
    {
        return Grid{words,
                    {column(heading, &Word::text).characters(14),
                     column(explanation, &Word::meaning).characters(22).tone([] { return Tone::Muted; })}}
            .rows(8)
            .onDoubleClick([this, &words] { insert(words->text); });
    }

    // The cast is unchecked and rests on lines(3) above, which makes makeWidget() choose the memo
    // box.
    QPlainTextEdit& memo() const { return *static_cast<QPlainTextEdit*>(box_.widget()); }

    /// The caret is left inside a function's parentheses.
    void insert(const std::string& text)
    {
        box_.focus();
        memo().insertPlainText(toQt(text));
        const std::size_t opening = text.find('(');
        // Steps back from the end to just after the first parenthesis: "left(, 1)" has 9
        // characters and its parenthesis at 4, so the caret moves 4 times, to before the comma.
        // Without a parenthesis opening + 1 wraps to 0, but ends_with() stops the loop.
        for (std::size_t after = opening + 1; text.ends_with(')') && after < text.size(); ++after)
            memo().moveCursor(QTextCursor::Left);
    }

    Cursor<Word> fields_{*this};
    Cursor<Word> functions_{*this};
    Handle box_;
};

} // namespace

// The text is taken by value, so cancelling leaves the caller's string as it was. An empty
// optional means cancelled, which differs from blank text confirmed with OK.
std::optional<std::string> buildExpression(const std::string& title, const RecordType& type, std::string text,
                                           const Feeds& feeds, const std::function<void(const std::string&)>& check)
{
    if (!ExpressionBuilder(title, type, text, feeds, check).exec())
        return std::nullopt;
    return trimmed(text);
}

} // namespace talvs
