#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace talvs {

/// An exact number with twelve decimal places: money, hours, rates.
/// Rounding is half away from zero. Overflow and division by zero throw Error.
class Decimal {
public:
    static constexpr int maxPlaces = 12;

    constexpr Decimal() = default;
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) constexpr Decimal(T whole)
        : units_(static_cast<Units>(whole) * one)
    {
    }
    Decimal(double) = delete;

    /// `scaled` counted in units of the given decimal place: fromScaled(1250, 2) is 12.50.
    static Decimal fromScaled(std::int64_t scaled, int places);
    /// A plain number such as "-12.5", blanks around it allowed; nothing if the text is anything else.
    static std::optional<Decimal> parse(std::string_view text);

    /// Rounded to `places` and counted in units of that place: 12.505 gives 1251 for two places.
    std::int64_t scaled(int places) const;
    /// The whole part, the fraction dropped.
    std::int64_t whole() const;
    Decimal rounded(int places) const;
    Decimal cents() const { return rounded(2); }
    /// Cut toward zero after `places`.
    Decimal truncated(int places = 0) const;
    Decimal floor() const;
    Decimal ceiling() const;
    Decimal abs() const;

    /// Rounded to exactly `places`: "-1234.50".
    std::string text(int places) const;
    /// With no more places than it needs: "1234.5", "40".
    std::string text() const;
    /// With thousands separators: "-1,234.50".
    std::string grouped(int places = 2) const;

    Decimal operator-() const;
    Decimal& operator+=(Decimal other);
    Decimal& operator-=(Decimal other);
    Decimal& operator*=(Decimal other);
    Decimal& operator/=(Decimal other);
    /// The remainder, with the sign of the divisor.
    Decimal& operator%=(Decimal other);

    friend Decimal operator+(Decimal a, Decimal b) { return a += b; }
    friend Decimal operator-(Decimal a, Decimal b) { return a -= b; }
    friend Decimal operator*(Decimal a, Decimal b) { return a *= b; }
    friend Decimal operator/(Decimal a, Decimal b) { return a /= b; }
    friend Decimal operator%(Decimal a, Decimal b) { return a %= b; }
    friend constexpr auto operator<=>(const Decimal&, const Decimal&) = default;

    friend constexpr Decimal operator""_d(const char* digits);

private:
    using Units = __int128;
    static constexpr Units one = 1'000'000'000'000;

    Units units_ = 0;
};

/// An exact constant: 1.5_d, 184'500.00_d.
constexpr Decimal operator""_d(const char* digits)
{
    Decimal result;
    Decimal::Units scale = Decimal::one;
    for (bool fraction = false; *digits; ++digits) {
        if (*digits == '.') {
            fraction = true;
        } else if (*digits != '\'') {
            result.units_ = result.units_ * 10 + (*digits - '0');
            scale /= fraction ? 10 : 1;
        }
    }
    result.units_ *= scale;
    return result;
}

/// The quotient, or zero when the divisor is zero.
Decimal ratio(Decimal dividend, Decimal divisor);

std::ostream& operator<<(std::ostream& out, Decimal value);

} // namespace talvs
