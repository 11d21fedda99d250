#pragma once

#include "platform/forms/entry.h"
#include "platform/forms/item.h"

namespace talvs {

/// One entry of a drop-down list or a group of radio buttons.
struct Choice {
    Choice(std::string text) : value(text), caption(std::move(text)) {}
    Choice(const char* text) : Choice(std::string(text)) {}
    Choice(Value stored, std::string shown) : value(std::move(stored)), caption(std::move(shown)) {}

    Value value;
    std::string caption;
};
using Choices = std::vector<Choice>;

/// Where a field's value lives.
struct Binding {
    std::function<Value()> get;
    std::function<void(const Value&)> set; // none for a value that is only shown
    AnyCursor* cursor = nullptr;           // whose row is locked by the first change
};

/// Why a text box keeps its text in no column. Such a box has no limit but the one its code gives.
enum class Unstored {
    Search,       // a name, number or word to look for, or a code to go to
    FileName,     // a file, folder or path, which the disk limits
    Draft,        // the text of a message, a mail or a calendar entry, not kept here
    QuerySetting, // a filter, a query's or a chart's setting, or an expression kept with it
    MergeName,    // a name in a merge: a bookmark, a field or the merge's own
    Piece,        // a part of a value that the code puts together and checks, such as the hour of a time
    Export,       // text written into a file, such as one made for another party, within that file's own bounds
    LogIn,        // a name or password handed to a server or checked, never kept
};

/// What a text box bound to a variable or to the form's functions feeds: the column its text goes to in the end,
/// whose width is then the most the box takes, or the reason it feeds none. A column's box and a setting's say it of
/// themselves.
///
///     field(description_, &Gjadj::dtext).limit(40)   // a narrower limit still holds; a wider one does not
///     field(name_, Unstored::Search)
class Feeds {
public:
    template <class T, std::derived_from<Record> R>
    Feeds(T R::*member) : Feeds(recordType<R>()[member])
    {
    }
    Feeds(const ColumnInfo& column);
    template <class T>
    Feeds(const Setting<T>& setting) : what_("setting " + setting.name), width_(setting.width)
    {
    }
    Feeds(Unstored why);

    /// Only the text's bare name goes to the column: what follows its last slash.
    Feeds& bareName() { return bareName_ = true, *this; }

    /// What the box says of itself, as in "column dtext" or "no column: search".
    const std::string& what() const { return what_; }
    /// The most characters; 0 for no limit.
    int width() const { return width_; }
    bool byBareName() const { return bareName_; }

private:
    std::string what_;
    int width_ = 0;
    bool bareName_ = false;
};

/// A rule that sees a typed value before it is stored, and may alter it. When it says no, nothing is stored, the user
/// stays in the box, and the box shows the value as the rule left it.
using Acceptance = std::function<bool(Value&)>;

/// A bound control. Its kind of value makes it a text, number or date box, a check box or a memo; choices() and
/// radios() make it a list. It writes its value when it is left (a tick or a choice at once); there is no Save.
class Field : public Described<Field>, public Formatted<Field> {
public:
    struct Options {
        Binding binding;
        EntryFormat format;
        LiveText caption;
        std::function<Choices()> choices;
        enum class Look { Plain, DropDown, OpenDropDown, Radios, RadiosInRow, Password, MailLink } look = Look::Plain;
        std::function<void(const std::string&)> openMail;
        Condition readOnlyIf;
        int characters = 0;
        int lines = 0;
        bool fixedPitch = false;
        bool bold = false;
        bool takesTabs = false;
        std::vector<std::string> tabColumns;
        bool skipped = false;
        bool advanceWhenFull = false;
        Decimal step;
        Acceptance accept;
        bool acceptsChangesOnly = false;
        std::string feeds; // what the box says it feeds; empty when it says nothing
        int holds = 0;     // the most characters that that takes; 0 for no limit
        Action onEnter, onChange, onLeave, onReturn, onDoubleClick;
    };

    Field(Binding binding, EntryFormat format);
    /// A box of a value that is stored as `feeds` says.
    Field(Binding binding, EntryFormat format, const Feeds& feeds);

    /// The text beside a check box.
    Field& caption(LiveText text) { return options_.caption = std::move(text), *this; }
    /// A drop-down list. A stored value that is not in it is shown all the same.
    Field& choices(Choices list);
    /// A drop-down list that is read again each time it is opened.
    Field& choices(std::function<Choices()> source);
    /// A drop-down list in which anything else can be typed as well.
    Field& suggestions(Choices list);
    Field& radios(Choices list);
    Field& radiosInRow(Choices list);
    Field& password() { return options_.look = Options::Look::Password, *this; }
    /// Shows the address as a link, with a button in the box that hands it to `open`.
    Field& mailLink(std::function<void(const std::string&)> open);
    /// Up and Down change the number by this much.
    Field& spinner(Decimal step) { return options_.step = step, *this; }
    /// A box of several lines, at least this tall. It grows with the window when `count` is above 4.
    Field& lines(int count) { return options_.lines = count, *this; }
    Field& fixedPitch() { return options_.fixedPitch = true, *this; }
    /// A one-line box whose value is the one that matters most, such as a profit.
    Field& bold() { return options_.bold = true, *this; }
    /// In a memo, the Tab key types a tab; Ctrl+Tab moves on.
    Field& takesTabs() { return options_.takesTabs = true, *this; }
    /// The same for a memo that is kept as a table: wide tab stops, each under a heading.
    Field& tabColumns(std::vector<std::string> headings)
    {
        return options_.tabColumns = std::move(headings), takesTabs();
    }
    /// How wide the box is drawn, when not as wide as its column.
    Field& characters(int count) { return options_.characters = count, *this; }

    Field& readOnly();
    Field& readOnlyIf(Condition condition) { return options_.readOnlyIf = std::move(condition), *this; }
    /// Tab passes it by; the mouse still reaches it.
    Field& skipped() { return options_.skipped = true, *this; }
    Field& advanceWhenFull() { return options_.advanceWhenFull = true, *this; }

    /// Runs whenever the box is left, changed or not, before anything is stored: a rule that refuses a wrong value,
    /// which then keeps the focus however the box was reached.
    Field& accept(Acceptance rule) { return options_.accept = std::move(rule), *this; }
    /// Runs when the box is left holding another value than the one stored, before it is stored: a rule that asks a
    /// question or rewrites the value does so once for each change, and never over a value already stored, such as
    /// one kept after its question or taken from a dialog.
    Field& acceptChange(Acceptance rule)
    {
        options_.acceptsChangesOnly = true;
        return accept(std::move(rule));
    }
    Field& onEnter(Action action) { return options_.onEnter = std::move(action), *this; }
    /// Runs after the user has stored another value.
    Field& onChange(Action action) { return options_.onChange = std::move(action), *this; }
    /// Runs whenever the box is left, changed or not, after onChange. It may move the focus.
    Field& onLeave(Action action) { return options_.onLeave = std::move(action), *this; }
    /// Runs when the box has been left with the Enter key, instead of moving on.
    Field& onReturn(Action action) { return options_.onReturn = std::move(action), *this; }
    Field& onDoubleClick(Action action) { return options_.onDoubleClick = std::move(action), *this; }

    EntryFormat& format() { return options_.format; }
    const Binding& binding() const { return options_.binding; }
    QWidget* build(Form& form) const;

private:
    Options options_;
};

/// A column of a cursor's current row. Disabled while there is none.
Field field(AnyCursor& cursor, const ColumnRef& column);

/// A variable that outlives the window's contents: Decimal, a whole number, bool, Date or an enum. Text says what it
/// feeds, with the overload below.
template <class T>
Field field(T& variable)
{
    using Held = std::conditional_t<std::is_enum_v<T>, int, T>;
    EntryFormat format = EntryFormat::of(Value(Held{}));
    if constexpr (std::integral<Held> && !std::same_as<Held, bool>)
        format = {.kind = Kind::Integer, .width = 9};
    return {{[&variable] { return Value(static_cast<Held>(variable)); },
             [&variable](const Value& value) { variable = static_cast<T>(value.as<Held>()); }},
            format};
}

/// A text variable that outlives the window's contents, and what its text goes to. A text box says what it feeds:
/// field(text, &Table::column) or field(text, Unstored::...).
Field field(std::string& variable, const Feeds& feeds);
Field field(std::string& variable) = delete;

/// A column of a plain record that outlives the window's contents.
template <std::derived_from<Record> R>
Field field(R& record, const ColumnRef& column)
{
    const ColumnInfo* info = &recordType<R>()[column];
    return {{[&record, info] { return info->get(record); },
             [&record, info](const Value& value) { info->set(record, value); }},
            EntryFormat::of(*info),
            Feeds(*info)};
}

/// A setting that the database keeps, bound as a column is: read again at every refresh, so that it shows what was
/// stored up to the last action, and stored, alone, when the box is left.
template <class T>
Field field(const Database& db, Setting<T> setting)
{
    EntryFormat format = EntryFormat::of(Value(T{}));
    if constexpr (std::integral<T> && !std::same_as<T, bool>)
        format = {.kind = Kind::Integer, .width = 9};
    if (setting.width > 0)
        format.width = setting.width;
    return {{[&db, setting] { return Value(db.get(setting)); },
             [&db, setting](const Value& value) { db.set(setting, value.as<T>()); }},
            format,
            Feeds(setting)};
}

/// A value that the form's own functions read and write. A text that `set` takes says what it feeds: a box that
/// does not is marked as saying nothing, which the gallery's walk refuses.
Field field(std::function<Value()> get, std::function<void(const Value&)> set);
Field field(std::function<Value()> get, std::function<void(const Value&)> set, const Feeds& feeds);

/// A read-only box whose value is worked out at every refresh.
Field shownValue(std::function<Value()> value);

template <std::invocable Source>
Field shown(Source source)
{
    Field box = shownValue(source);
    if constexpr (std::integral<decltype(source())> && !std::same_as<decltype(source()), bool>)
        box.format() = {.kind = Kind::Integer, .width = 7};
    return box;
}

/// A check box with its caption: tick("Long Term", employee_, &Premploy::long_term).
template <class... Source>
Field tick(LiveText caption, Source&&... source)
{
    return field(std::forward<Source>(source)...).caption(std::move(caption));
}

} // namespace talvs
