#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace talvs {

/// A salted Argon2id hash: plain ASCII, at most `passwordHashWidth` characters.
std::string hashPassword(std::string_view password);
/// False also when `hash` is blank or damaged.
bool passwordMatches(std::string_view hash, std::string_view password);
inline constexpr int passwordHashWidth = 128;

enum class PasswordCost { Normal, Trivial };
/// For tests, which log in hundreds of times. A hash carries its own cost, so existing ones stay valid.
void setPasswordCost(PasswordCost cost);

/// Keeps secrets that must be read back, such as the password of an outside service.
class SecretKey {
public:
    static SecretKey generate();
    /// Nothing when the text did not come from text().
    static std::optional<SecretKey> fromText(std::string_view text);

    std::string text() const;
    /// Encrypted and authenticated, as plain ASCII: 54 characters, and four more for every three bytes.
    std::string seal(std::string_view secret) const;
    /// Nothing when the text was altered or sealed with another key.
    std::optional<std::string> open(std::string_view sealed) const;

private:
    SecretKey() = default;

    std::array<unsigned char, 32> bytes_{};
};

/// Unguessable lower-case hexadecimal digits, for identifiers and the names of temporary files.
std::string randomHex(std::size_t digits);

} // namespace talvs
