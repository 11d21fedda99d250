#pragma once

#include "platform/store/record.h"

class QLineEdit;

namespace talvs {

/// Whether the fixed characters of a mask are stored with the value.
enum class Literals { Stored, Dropped };

/// How a value is shown and typed, in a box or a grid cell.
struct EntryFormat {
    Kind kind = Kind::Text;
    int width = 0; // characters, or all the digits of a number; 0 for no limit
    int places = 0;
    std::string mask; // 9 a digit, A a letter in upper case, ! anything in upper case, X anything; of a number, see
                      // settleNumberMask()
    Literals literals = Literals::Stored;
    bool upperCase = false;
    bool digitsOnly = false;
    bool trimmed = false;
    bool blankZero = false;
    bool dollars = false;
    bool rightAligned = false; // text that reads as an amount; numbers are right aligned anyway
    bool bareName = false;     // a path, of which `width` bounds only what follows the last slash
    bool takesSign = false;    // a number that may be below zero, such as an amount that may be a credit
    std::optional<Decimal> lowest;
    std::optional<Decimal> highest;

    static EntryFormat of(const ColumnInfo& column);
    /// For a value that no column describes; a Decimal gets two places.
    static EntryFormat of(const Value& sample);

    bool isNumeric() const { return kind == Kind::Number || kind == Kind::Integer; }
    /// A number takes no sign unless it says so: by withSign(), by a mask with a leading minus, or by a lowest value
    /// below zero. Its lowest value is otherwise 0. A number's mask is made of digits, an optional point and grouping
    /// commas ("999", ".9999", "9,999,999.99"), after that minus where there is one. It gives the digits before and
    /// after the point and, unless atLeast() or range() says otherwise, the range: from 0 (or the lowest negative the
    /// mask spells) to the highest it spells. Run once the kind is known; a number's mask of another shape is a fault
    /// of the code that gave it.
    void settleNumberMask();
    /// About how many characters the longest usual value takes.
    int characters() const;
    /// The value as it is read, and as it is offered for typing.
    std::string display(const Value& value) const;
    std::string editable(const Value& value) const;
    /// What a box holds after this has been typed into it; nothing when the keystroke is to be ignored.
    std::optional<std::string> shaped(const std::string& typed) const;
    /// Throws Refusal, worded for the user, when the text is no value of this format.
    Value parse(const std::string& typed) const;
    /// Makes a box accept only what shaped() does, and aligns it.
    void govern(QLineEdit* box) const;
};

/// The words that adjust an EntryFormat, shared by fields and grid columns. Self has `EntryFormat& format()`.
template <class Self>
class Formatted {
public:
    Self& upperCase() { return me().format().upperCase = true, me(); }
    Self& digitsOnly() { return me().format().digitsOnly = true, me(); }
    /// Stored without leading blanks as well.
    Self& trimmed() { return me().format().trimmed = true, me(); }
    /// On a text, how it is typed and what of it is stored; on a number, its digits and range (settleNumberMask()).
    Self& mask(std::string pattern, Literals literals = Literals::Stored)
    {
        me().format().mask = std::move(pattern);
        me().format().literals = literals;
        return me();
    }
    /// The most characters, or digits, that can be typed.
    Self& limit(int width) { return me().format().width = width, me(); }
    Self& places(int count) { return me().format().places = count, me(); }
    /// A number that may be below zero, such as an amount that may be a credit; every other number stops at 0.
    Self& withSign() { return me().format().takesSign = true, me(); }
    Self& atLeast(Decimal lowest) { return me().format().lowest = lowest, me(); }
    Self& range(Decimal lowest, Decimal highest) { return me().format().highest = highest, atLeast(lowest); }
    Self& blankZero() { return me().format().blankZero = true, me(); }
    Self& dollars() { return me().format().dollars = true, me(); }
    Self& rightAligned() { return me().format().rightAligned = true, me(); }

private:
    Self& me() { return static_cast<Self&>(*this); }
};

} // namespace talvs
