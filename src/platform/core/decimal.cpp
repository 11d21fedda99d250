/*
 * Does fixed-point arithmetic on a signed 128-bit count of units, each the twelfth decimal place
 * of one. Multiplication, division and rounding work on unsigned magnitudes, and withSign() then
 * puts the sign back and catches a result too large to store. Addition and subtraction stay on the
 * signed units with overflow checks of their own. The formatting functions all build on
 * text(places), which rounds first and then places the point among the digits.
 */
#include "platform/core/decimal.h"

#include "platform/core/error.h"

#include <algorithm>
#include <ostream>

namespace talvs {
namespace {

using Signed = __int128;
/// Rounding half away from zero is simplest on magnitudes, with the sign put back afterwards.
using Magnitude = unsigned __int128;

// The greatest signed 128-bit value, 2^127 - 1.
constexpr Magnitude largest = ~Magnitude(0) >> 1;

Magnitude powerOfTen(int exponent)
{
    static constexpr std::uint64_t powers[] = {
        1,         10,         100,         1'000,         10'000,         100'000,
        1'000'000, 10'000'000, 100'000'000, 1'000'000'000, 10'000'000'000, 100'000'000'000};
    constexpr int tabled = std::size(powers);
    // The table ends at 10^11, so 10^12 is made as 10^11 times 10^1. The exponent must lie between
    // 0 and 38, as 10^39 no longer fits 128 bits.
    return exponent < tabled ? powers[exponent] : powers[tabled - 1] * powerOfTen(exponent - tabled + 1);
}

[[noreturn]] void overflow()
{
    throw Error("A number is too large.");
}

[[noreturn]] void divisionByZero()
{
    throw Error("A number cannot be divided by zero.");
}

/// One in the given decimal place, in units; negative places are tens, hundreds and so on.
Magnitude unitAt(int places)
{
    constexpr int fewestPlaces = -26;
    // The clamp keeps the exponent between 0 and 38. Two places give 10^10 units, and more than
    // twelve places give 1, which leaves a number as it is.
    return powerOfTen(Decimal::maxPlaces - std::clamp(places, fewestPlaces, Decimal::maxPlaces));
}

void checkStoredPlaces(int places)
{
    if (places < 0 || places > Decimal::maxPlaces)
        throw Error("A number cannot be kept to " + std::to_string(places) + " decimal places.");
}

Magnitude magnitude(Signed units)
{
    // Negating after the cast is well defined even for the lowest signed value, whose magnitude
    // 2^127 has no signed counterpart.
    return units < 0 ? -static_cast<Magnitude>(units) : static_cast<Magnitude>(units);
}

Signed withSign(Magnitude size, bool negative)
{
    if (size > largest)
        overflow();
    return negative ? -static_cast<Signed>(size) : static_cast<Signed>(size);
}

Magnitude plus(Magnitude a, Magnitude b)
{
    Magnitude sum;
    if (__builtin_add_overflow(a, b, &sum))
        overflow();
    return sum;
}

Magnitude times(Magnitude a, Magnitude b)
{
    Magnitude product;
    if (__builtin_mul_overflow(a, b, &product))
        overflow();
    return product;
}

// The divisor must not be zero. Comparing the rest with divisor - rest asks whether it is at least
// half without doubling it, which could wrap. For 12.505 in cents the quotient is 1250 and the
// rest is exactly half, so the result is 1251.
Magnitude roundedQuotient(Magnitude dividend, Magnitude divisor)
{
    // Amounts below eighteen million fit the processor's own division.
    const Magnitude quotient = (dividend | divisor) >> 64
                                   ? dividend / divisor
                                   : static_cast<std::uint64_t>(dividend) / static_cast<std::uint64_t>(divisor);
    const Magnitude rest = dividend - quotient * divisor;
    return rest >= divisor - rest ? quotient + 1 : quotient;
}

std::int64_t narrowed(Signed value)
{
    // The value survives the trip through 64 bits only if it fits.
    if (value != static_cast<std::int64_t>(value))
        overflow();
    return static_cast<std::int64_t>(value);
}

std::string digits(Magnitude value)
{
    constexpr int chunkDigits = 18;
    if (value >> 64 == 0)
        return std::to_string(static_cast<std::uint64_t>(value));
    // A remainder below 10^18 fits 64 bits, so the recursion for it ends at once. Its leading
    // zeros must be put back: 20,000,000,000,000,000,007 splits into 20 and 7, and the 7 is padded
    // with 17 zeros.
    const Magnitude chunk = powerOfTen(chunkDigits);
    const std::string low = digits(value % chunk);
    return digits(value / chunk) + std::string(chunkDigits - low.size(), '0') + low;
}

} // namespace

Decimal Decimal::fromScaled(std::int64_t scaled, int places)
{
    checkStoredPlaces(places);
    Decimal result;
    // A 64-bit count times at most 10^12 stays far below 2^127, so this product needs no overflow
    // check.
    result.units_ = scaled * static_cast<Signed>(unitAt(places));
    return result;
}

std::optional<Decimal> Decimal::parse(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+')
        text.remove_prefix(1);

    const auto point = std::min(text.find('.'), text.size());
    const auto wholePart = text.substr(0, point);
    const auto fraction = text.substr(std::min(point + 1, text.size()));
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // Digits may be missing on one side of the point but not on both: "5." and ".5" pass, "." and
    // a lone sign do not. A second sign, a second point or a comma fails the digit test.
    if ((wholePart.empty() && fraction.empty()) || !std::ranges::all_of(wholePart, isDigit) ||
        !std::ranges::all_of(fraction, isDigit))
        return std::nullopt;

    Magnitude size = 0;
    for (const char digit : wholePart) {
        size = size * 10 + (digit - '0');
        // Stopping here at each digit keeps the multiplication from wrapping, and leaves room for
        // the twelve decimal places and the rounding below, so withSign() cannot throw for a long
        // text.
        if (size >= largest / one)
            return std::nullopt;
    }
    // Missing places count as zeros, so ".5" adds a 5 and eleven zeros.
    for (std::size_t place = 0; place < maxPlaces; ++place)
        size = size * 10 + (place < fraction.size() ? fraction[place] - '0' : 0);
    // Only the thirteenth decimal decides the rounding, which is enough for half away from zero.
    if (fraction.size() > maxPlaces && fraction[maxPlaces] >= '5')
        ++size;

    Decimal result;
    result.units_ = withSign(size, negative);
    return result;
}

std::int64_t Decimal::scaled(int places) const
{
    checkStoredPlaces(places);
    return units_ == 0 ? 0 : narrowed(withSign(roundedQuotient(magnitude(units_), unitAt(places)), units_ < 0));
}

std::int64_t Decimal::whole() const
{
    return narrowed(units_ / one);
}

Decimal Decimal::rounded(int places) const
{
    if (units_ == 0)
        return *this;
    const Magnitude unit = unitAt(places);
    Decimal result;
    // Rounding up can pass the largest value by half a unit at most, which still fits the unsigned
    // type; withSign() then throws.
    result.units_ = withSign(roundedQuotient(magnitude(units_), unit) * unit, units_ < 0);
    return result;
}

Decimal Decimal::truncated(int places) const
{
    Decimal result;
    // The remainder takes the sign of units_, so the cut goes toward zero: -12.57 to one place
    // loses -0.07 and gives -12.5.
    result.units_ = units_ - units_ % static_cast<Signed>(unitAt(places));
    return result;
}

Decimal Decimal::floor() const
{
    const Decimal cut = truncated();
    // Truncating raises a negative fraction, so -2.5 is cut to -2 and needs one less, -3. A
    // positive or whole number is already right.
    return cut > *this ? cut - 1 : cut;
}

Decimal Decimal::ceiling() const
{
    const Decimal cut = truncated();
    return cut < *this ? cut + 1 : cut;
}

Decimal Decimal::abs() const
{
    return units_ < 0 ? -*this : *this;
}

std::string Decimal::text(int places) const
{
    places = std::max(places, 0);
    const std::size_t kept = std::min(places, maxPlaces);
    const Magnitude size = roundedQuotient(magnitude(units_), unitAt(places));
    std::string result = digits(size);
    // At least one digit must stand before the point: 0.05 to two places is "5", padded to "005"
    // and then pointed as "0.05".
    if (result.size() <= kept)
        result.insert(0, kept + 1 - result.size(), '0');
    // Places beyond the twelve that are stored are filled with zeros.
    if (kept > 0)
        result.insert(result.size() - kept, 1, '.').append(places - kept, '0');
    // The rounded size is tested too, so -0.001 to two places reads "0.00" without a sign.
    if (units_ < 0 && size != 0)
        result.insert(0, 1, '-');
    return result;
}

std::string Decimal::text() const
{
    std::string result = text(maxPlaces);
    // All twelve places are written, so there is a point that stops the erasing before it reaches
    // the zeros of the whole part: 40 goes through "40." to "40".
    result.erase(result.find_last_not_of('0') + 1);
    if (result.back() == '.')
        result.pop_back();
    return result;
}

std::string Decimal::grouped(int places) const
{
    std::string result = text(places);
    const std::size_t firstDigit = result.front() == '-' ? 1 : 0;
    // Works leftward from the point, so earlier insertions don't shift the positions still to
    // come. The strict comparison keeps "-123" from becoming "-,123".
    for (std::size_t end = std::min(result.find('.'), result.size()); end > firstDigit + 3; end -= 3)
        result.insert(end - 3, 1, ',');
    return result;
}

Decimal Decimal::operator-() const
{
    Decimal result;
    // Subtracting from zero brings the overflow check along for the lowest value, which has no
    // positive counterpart.
    return result -= *this;
}

Decimal& Decimal::operator+=(Decimal other)
{
    Signed sum;
    if (__builtin_add_overflow(units_, other.units_, &sum))
        overflow();
    units_ = sum;
    return *this;
}

Decimal& Decimal::operator-=(Decimal other)
{
    Signed difference;
    if (__builtin_sub_overflow(units_, other.units_, &difference))
        overflow();
    units_ = difference;
    return *this;
}

Decimal& Decimal::operator*=(Decimal other)
{
    const Magnitude a = magnitude(units_);
    const Magnitude b = magnitude(other.units_);
    Magnitude size;
    if (!__builtin_mul_overflow(a, b, &size)) {
        size = roundedQuotient(size, one);
    } else {
        // With whole parts and fractions taken apart, no partial product is larger than the result.
        const Magnitude fraction = a % one;
        // The first two products are whole units and only the last is rounded, so the result is
        // the same as rounding the full product once. The product of the two fractions stays below
        // 10^24.
        size = plus(plus(times(a / one, b), times(fraction, b / one)), roundedQuotient(fraction * (b % one), one));
    }
    units_ = withSign(size, (units_ < 0) != (other.units_ < 0));
    return *this;
}

Decimal& Decimal::operator/=(Decimal other)
{
    if (other.units_ == 0)
        divisionByZero();
    const Magnitude dividend = magnitude(units_);
    const Magnitude divisor = magnitude(other.units_);
    Magnitude size;
    if (!__builtin_mul_overflow(dividend, static_cast<Magnitude>(one), &size)) {
        size = roundedQuotient(size, divisor);
    } else {
        // Long division, one decimal place at a time.
        size = dividend / divisor;
        // The rest carries what is not yet divided: 7 by 2 leaves 1, which becomes 10 and gives
        // the next digit 5. What is left after twelve places decides the rounding.
        Magnitude rest = dividend % divisor;
        for (int place = 0; place < maxPlaces; ++place) {
            rest = times(rest, 10);
            size = plus(times(size, 10), rest / divisor);
            rest %= divisor;
        }
        size = plus(size, roundedQuotient(rest, divisor));
    }
    units_ = withSign(size, (units_ < 0) != (other.units_ < 0));
    return *this;
}

Decimal& Decimal::operator%=(Decimal other)
{
    if (other.units_ == 0)
        divisionByZero();
    const Magnitude divisor = magnitude(other.units_);
    const Magnitude rest = magnitude(units_) % divisor;
    const bool signsDiffer = (units_ < 0) != (other.units_ < 0);
    // Where the signs differ, the rest is counted from the other end: -7 % 3 has rest 1 and gives
    // 3 - 1 = 2, and 7 % -3 gives -2. A rest of zero stays zero.
    units_ = withSign(signsDiffer && rest != 0 ? divisor - rest : rest, other.units_ < 0);
    return *this;
}

Decimal ratio(Decimal dividend, Decimal divisor)
{
    return divisor == 0 ? Decimal() : dividend / divisor;
}

std::ostream& operator<<(std::ostream& out, Decimal value)
{
    return out << value.text();
}

} // namespace talvs
