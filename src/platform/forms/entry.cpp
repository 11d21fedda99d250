/*
 * Shapes what is typed into an entry box and turns it into values and back, by the rules of an
 * EntryFormat. While the clerk types, Shaper sends the text through shaped(), which refuses it or
 * rewrites it as a date, number, masked text or plain text. parse() judges the finished text more
 * strictly and throws a Refusal for a date or number it cannot take. display() and editable() go
 * from value to text. settleNumberMask() derives digits and bounds from a mask, so it belongs
 * before govern(), which copies the format.
 */
#include "platform/forms/entry.h"

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/forms/item.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace talvs {
namespace {

// 9 takes a digit and A a letter; ! and X take any character, and X alone keeps its case.
bool isSlot(QChar place)
{
    return QStringLiteral("9A!X").contains(place);
}

/// Lays typing into a mask, supplying the literals that were not typed. `bare` gets the characters without them.
/// Where separators part the mask into groups, what the clerk typed keeps its place:
/// - a blank after a digit of a group holds a digit place, so "9 5" in "99:99" is 9 and 5, not 95;
/// - a separator typed before its place leaves the rest of the group blank, so "9:5" is "9 :5" and ".5" in "9.9"
///   is " .5".
/// A blank at the start or the end of a group is the clerk's own spacing and is dropped, as it is in a mask of
/// digits alone: "215 555 0104" and "(814) 555-0194" both give "(215)555-0104" and "(814)555-0194".
std::optional<QString> laidInto(const QString& mask, const QString& typed, QString* bare = nullptr)
{
    const bool grouped = std::ranges::any_of(mask, [](QChar place) { return !isSlot(place); });
    QString laid;
    const auto lay = [&](const QString& literals, const QString& characters) {
        laid += literals + characters;
        if (bare)
            *bare += characters;
    };
    for (const QChar key : typed) {
        // Literals passed over on the way to a slot are only collected here and are laid once a
        // character fits behind them. With "999-9999", typing "215" stays "215", and the next 5
        // makes it "215-5".
        QString literals;
        auto place = laid.size();
        while (place < mask.size() && !isSlot(mask[place]) && mask[place] != key)
            literals += mask[place++];
        const QChar slot = place < mask.size() ? mask[place] : QChar();
        const bool fits = slot == '9' ? key.isDigit() : slot == 'A' ? key.isLetter() : isSlot(slot);
        // The place follows one of the same group that has been filled.
        const bool withinGroup = literals.isEmpty() && place > 0 && isSlot(slot) && isSlot(mask[place - 1]);
        auto groupEnd = place;
        while (groupEnd < mask.size() && isSlot(mask[groupEnd]))
            ++groupEnd;
        // For "9:5" in "99:99" the colon arrives at place 1 while the group ends at 2, so one
        // blank is laid before it. The blank counts as a character and reaches `bare` too, which
        // becomes "9 5".
        const bool separatorAhead = literals.isEmpty() && isSlot(slot) && (withinGroup || laid.isEmpty()) &&
                                    groupEnd < mask.size() && mask[groupEnd] == key;
        if (fits) {
            lay(literals, slot == 'X' ? key : key.toUpper());
        } else if (slot == key && !isSlot(slot)) {
            laid += literals + key;
        } else if (key == ' ' && grouped && slot == '9' && withinGroup && mask[place - 1] == '9') {
            lay({}, key);
        } else if (separatorAhead) {
            lay({}, QString(groupEnd - place, ' '));
            laid += key;
        } else if (key.isLetterOrNumber()) {
            // A letter or digit without a place refuses the whole text, as does one beyond the end
            // of the mask. Other characters that fit nowhere are dropped.
            return std::nullopt;
        }
    }
    return laid;
}

/// Digits and slashes; the slash after a two-digit month or day comes by itself.
std::optional<std::string> shapedDate(const std::string& typed)
{
    std::vector<std::string> parts(1);
    for (const char key : typed) {
        const bool isSeparator = key == '/' || key == '-' || key == '.';
        if (!isSeparator && (key < '0' || key > '9'))
            return std::nullopt;
        // The slash comes with the third digit, not after the second: "03" stays, "031" becomes
        // "03/1" and "03152024" becomes "03/15/2024". Once there are three parts, further
        // separators fall away.
        if (parts.size() < 3 && (isSeparator || parts.back().size() == 2))
            parts.emplace_back();
        if (!isSeparator)
            parts.back() += key;
    }
    return parts.back().size() > 4 ? std::nullopt : std::optional(joined(parts, "/"));
}

// Takes off what display() adds, so "-$1,234.50" reads back as "-1234.50".
std::string bareNumber(const std::string& typed)
{
    return trimmed(replaced(replaced(typed, ",", ""), "$", ""));
}

bool couldBecomeNumber(const EntryFormat& format, std::string text)
{
    // Where nothing below zero is allowed the minus stays in the text and fails the comparison
    // with the bare digits below.
    if (text.starts_with('-') && !(format.lowest && *format.lowest >= 0))
        text.erase(0, 1);
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    constexpr int mostDigits = 18;
    // Where no whole digit is shown (".9999"), a zero may still stand before the point.
    const int wholeDigits = (format.width > 0 ? format.width : mostDigits) - format.places;
    // The width counts the decimal places too: width 7 with 2 places leaves 5 whole digits. A
    // second point fails the first test, as "1.2.3" gives "12.3" against "123". Unfinished text
    // such as "" or "-" passes.
    return (whole + fraction == digitsOf(text)) && (point == std::string::npos || format.places > 0) &&
           length(fraction) <= format.places && (length(whole) <= wholeDigits || whole == "0");
}

Decimal parsedNumber(const EntryFormat& format, const std::string& typed)
{
    const std::string bare = bareNumber(typed);
    // Text without a digit, such as an empty box, counts as zero and still has to lie within the
    // bounds.
    const std::optional<Decimal> number = digitsOf(bare).empty() ? Decimal() : Decimal::parse(bare);
    if (!number)
        throw Refusal("\"" + typed + "\" is not a number.", "Invalid Number");
    // The bounds are held against the number as typed, before rounding: 99.994 is refused under a
    // highest of 99.99, though it would round to that.
    if (format.lowest && format.highest && (*number < *format.lowest || *number > *format.highest)) {
        throw Refusal("Enter a number from " + format.lowest->text() + " to " + format.highest->text() + ".",
                      "Invalid Number");
    }
    if (format.lowest && *number < *format.lowest)
        throw Refusal("Enter a number that is not below " + format.lowest->text() + ".", "Invalid Number");
    return number->rounded(format.places);
}

class Shaper : public QValidator {
public:
    Shaper(EntryFormat format, QLineEdit* box) : QValidator(box), format_(std::move(format)), box_(box) {}

    // Unfinished text counts as Acceptable, because judging the finished entry is left to parse().
    // Invalid makes the box turn the keystroke down.
    State validate(QString& text, int& position) const override
    {
        // Stored text is shown as it is, even when it could not be typed.
        if (!box_->isModified())
            return Acceptable;
        const std::optional<std::string> shaped = format_.shaped(text.toStdString());
        if (!shaped)
            return Invalid;
        // The text before the cursor is shaped on its own to find where the cursor belongs: after
        // "031" it moves from 3 to 4, past the slash that was put in. If that part cannot be
        // shaped alone, the position stays.
        const std::optional<std::string> before = format_.shaped(text.left(position).toStdString());
        text = toQt(*shaped);
        position = before ? static_cast<int>(toQt(*before).size()) : position;
        return Acceptable;
    }

private:
    EntryFormat format_;
    QLineEdit* box_;
};

} // namespace

EntryFormat EntryFormat::of(const ColumnInfo& column)
{
    return {.kind = column.kind, .width = column.width, .places = column.places};
}

EntryFormat EntryFormat::of(const Value& sample)
{
    switch (sample.type()) {
    case Value::Type::Number:
        return {.kind = Kind::Number, .width = 14, .places = 2};
    case Value::Type::Flag:
        return {.kind = Kind::Flag};
    case Value::Type::Date:
        return {.kind = Kind::Date};
    case Value::Type::DateTime:
        return {.kind = Kind::DateTime};
    default:
        return {};
    }
}

int EntryFormat::characters() const
{
    switch (kind) {
    case Kind::Date:
        return 10;
    case Kind::DateTime:
        return 21;
    case Kind::Flag:
        return 3;
    case Kind::Integer:
        return std::clamp(width, 3, 10);
    case Kind::Number:
        // The extra character leaves room for the point or a sign: width 7 gives 8, and width 14
        // gives 15, cut to 11.
        return highest ? length(display(*highest)) + 1 : std::clamp(width + 1, 5, 11);
    default:
        return !mask.empty() ? length(mask) : width > 0 ? width : 24;
    }
}

std::string EntryFormat::display(const Value& value) const
{
    if (value.type() != Value::Type::Number || (blankZero && value.empty()))
        return editable(value);
    const Decimal number = value.number();
    if (dollars)
        return (number < 0 ? "-$" : "$") + number.abs().grouped(places);
    return places == 2 ? number.grouped(places) : number.text(places);
}

std::string EntryFormat::editable(const Value& value) const
{
    if (value.type() == Value::Type::Number)
        return blankZero && value.empty() ? "" : value.number().text(places);
    // Such a value is stored without its literals, so they are laid in again: "2155550104" in
    // "(999)999-9999" shows as "(215)555-0104". Text that does not fit the mask is shown as
    // stored.
    if (value.type() == Value::Type::Text && !mask.empty() && literals == Literals::Dropped) {
        if (const std::optional<QString> laid = laidInto(toQt(mask), toQt(value.text())))
            return laid->toStdString();
    }
    return value.display();
}

std::optional<std::string> EntryFormat::shaped(const std::string& typed) const
{
    if (kind == Kind::Date)
        return shapedDate(typed);
    if (isNumeric())
        return couldBecomeNumber(*this, bareNumber(typed)) ? std::optional(typed) : std::nullopt;
    if (!mask.empty()) {
        const std::optional<QString> laid = laidInto(toQt(mask), toQt(typed));
        return laid ? std::optional(laid->toStdString()) : std::nullopt;
    }
    // With `bareName` only the part after the last slash or backslash counts towards the width, so
    // a long path can be entered; it is returned whole. Without a separator, npos + 1 is 0 and the
    // whole text counts.
    const std::string bounded = bareName ? typed.substr(typed.find_last_of("/\\") + 1) : typed;
    if ((width > 0 && length(bounded) > width) || (digitsOnly && typed != digitsOf(typed)))
        return std::nullopt;
    return upperCase ? upper(typed) : typed;
}

Value EntryFormat::parse(const std::string& typed) const
{
    if (isNumeric())
        return parsedNumber(*this, typed);
    if (kind == Kind::Date) {
        // Text without digits, including slashes alone, is the empty date rather than an error.
        const std::optional<Date> date = digitsOf(typed).empty() ? Date() : Date::parse(typed);
        if (!date)
            throw Refusal("\"" + typed + "\" is not a date. Type it as month/day/year.", "Invalid Date");
        return *date;
    }
    if (!mask.empty()) {
        QString bare;
        const QString laid = laidInto(toQt(mask), toQt(typed), &bare).value_or(toQt(typed));
        // Literals alone, or with blank places, are no value.
        const bool nothingTyped = bare.trimmed().isEmpty();
        // "(215)555-0104" gives "2155550104" when literals are dropped, and a lone "(" gives empty
        // text either way. Only the right end is trimmed, since a blank on the left can hold a
        // digit place.
        return trimmedRight((nothingTyped || literals == Literals::Dropped ? bare : laid).toStdString());
    }
    const std::string text = upperCase ? upper(typed) : typed;
    return trimmed ? talvs::trimmed(text) : kind == Kind::Text ? trimmedRight(text) : text;
}

void EntryFormat::settleNumberMask()
{
    if (!isNumeric())
        return;
    if (!mask.empty()) {
        const bool signedMask = mask.starts_with('-');
        const std::string digits = signedMask ? mask.substr(1) : mask;
        const std::size_t point = digits.find('.');
        const std::string whole = digits.substr(0, point);
        const std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
        const auto nines = [](const std::string& part) { return std::ranges::count(part, '9'); };
        // The whole part may hold only nines and commas, the fraction only nines, with at least
        // one nine in all and no fraction for an integer.
        if (nines(whole) + std::ranges::count(whole, ',') != length(whole) || nines(fraction) != length(fraction) ||
            nines(whole) + nines(fraction) == 0 || (kind == Kind::Integer && !fraction.empty()))
            throw Error("\"" + mask + "\" is no mask of a number.");
        places = static_cast<int>(nines(fraction));
        width = static_cast<int>(nines(whole)) + places;
        takesSign = takesSign || signedMask;
        // The mask read as a number is its own upper bound: "-9,999.99" gives 2 places, width 6,
        // highest 9999.99 and lowest -9999.99. The added zero gives ".99" a whole digit to parse.
        // Bounds already set are kept.
        const Decimal highestSpelt = *Decimal::parse(replaced(digits, ",", "").insert(0, "0"));
        if (!highest)
            highest = highestSpelt;
        if (!lowest && takesSign)
            lowest = -highestSpelt;
    }
    // A count, a rate or hours cannot go below zero: a number that may must say so.
    if (!lowest && !takesSign)
        lowest = Decimal();
}

void EntryFormat::govern(QLineEdit* box) const
{
    // The box owns the validator as its parent. The Shaper holds a copy of the format, so changes
    // made to the format afterwards do not reach the box.
    box->setValidator(new Shaper(*this, box));
    box->setAlignment((isNumeric() || rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

} // namespace talvs
