/*
 * Hashes passwords one way, encrypts secrets so that they can be read back, and draws random
 * hexadecimal digits, all through libsodium. A key is generated or read from its text, and what it
 * seals becomes one base64 text holding nonce, authentication tag and encrypted bytes, which
 * open() takes apart in the same order. Damaged input gives false or nothing, while a library that
 * won't start or a lack of memory throws Error. The password cost is the one piece of state shared
 * by callers; it affects new hashes, not the checking of old ones.
 */
#include "platform/core/secrets.h"

#include "platform/core/error.h"

#include <sodium.h>

#include <algorithm>
#include <atomic>

namespace talvs {
namespace {

static_assert(passwordHashWidth >= crypto_pwhash_argon2id_STRBYTES);

constexpr int base64Variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
constexpr std::size_t nonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t sealOverhead = nonceSize + crypto_secretbox_MACBYTES;

std::atomic<PasswordCost> passwordCost = PasswordCost::Normal;

using Bytes = std::basic_string<unsigned char>;

void startLibrary()
{
    // The static runs sodium_init() once, even when several threads arrive together. Only a
    // negative result is a failure: 1 means that the library had been started before.
    static const bool started = sodium_init() >= 0;
    if (!started)
        throw Error("The encryption library could not be started.");
}

std::string encoded(const unsigned char* bytes, std::size_t size)
{
    // The length counts a terminating zero, which pop_back() removes: a key of 32 bytes needs 44,
    // and so gives 43 characters.
    std::string text(sodium_base64_encoded_len(size, base64Variant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, size, base64Variant);
    text.pop_back();
    return text;
}

/// Empty when the text is not an encoding.
Bytes decoded(const std::string& text)
{
    // Decoding shrinks a text, so a buffer of its own size is enough. Blanks and line breaks are
    // skipped; any other foreign character fails the whole text, because no end pointer is passed.
    Bytes bytes(text.size(), 0);
    std::size_t size = 0;
    const bool failed =
        sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), " \r\n", &size, nullptr, base64Variant);
    bytes.resize(failed ? 0 : size);
    return bytes;
}

} // namespace

std::string hashPassword(std::string_view password)
{
    startLibrary();
    const bool trivial = passwordCost == PasswordCost::Trivial;
    const auto passes = trivial ? crypto_pwhash_argon2id_OPSLIMIT_MIN : crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE;
    const auto memory = trivial ? crypto_pwhash_argon2id_MEMLIMIT_MIN : crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE;
    char hash[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, std::string(password).c_str(), password.size(), passes, memory) != 0)
        throw Error("There is not enough memory to protect the password.");
    return hash;
}

bool passwordMatches(std::string_view hash, std::string_view password)
{
    startLibrary();
    char terminated[crypto_pwhash_argon2id_STRBYTES] = {};
    // Copying one byte less than the array holds leaves a zero at the end, however long `hash` is.
    hash.copy(terminated, sizeof terminated - 1);
    return crypto_pwhash_argon2id_str_verify(terminated, std::string(password).c_str(), password.size()) == 0;
}

void setPasswordCost(PasswordCost cost)
{
    passwordCost = cost;
}

SecretKey SecretKey::generate()
{
    static_assert(sizeof bytes_ == crypto_secretbox_KEYBYTES);
    startLibrary();
    SecretKey key;
    crypto_secretbox_keygen(key.bytes_.data());
    return key;
}

std::optional<SecretKey> SecretKey::fromText(std::string_view text)
{
    startLibrary();
    const Bytes bytes = decoded(std::string(text));
    SecretKey key;
    // A text that could not be decoded arrives here as zero bytes, and so is refused as well.
    if (bytes.size() != key.bytes_.size())
        return std::nullopt;
    std::ranges::copy(bytes, key.bytes_.begin());
    return key;
}

std::string SecretKey::text() const
{
    return encoded(bytes_.data(), bytes_.size());
}

std::string SecretKey::seal(std::string_view secret) const
{
    // The nonce travels in front of what it encrypts.
    const Bytes plain(secret.begin(), secret.end());
    // An empty secret still takes 24 bytes of nonce and 16 of tag, which make 54 characters.
    Bytes box(sealOverhead + plain.size(), 0);
    randombytes_buf(box.data(), nonceSize);
    crypto_secretbox_easy(box.data() + nonceSize, plain.data(), plain.size(), box.data(), bytes_.data());
    return encoded(box.data(), box.size());
}

std::optional<std::string> SecretKey::open(std::string_view sealed) const
{
    const Bytes box = decoded(std::string(sealed));
    // Without this, the subtraction below would wrap around for a short text. Exactly 40 bytes is
    // valid and opens to an empty secret.
    if (box.size() < sealOverhead)
        return std::nullopt;
    Bytes plain(box.size() - sealOverhead, 0);
    if (crypto_secretbox_open_easy(plain.data(), box.data() + nonceSize, box.size() - nonceSize, box.data(),
                                   bytes_.data()) != 0)
        return std::nullopt;
    return std::string(plain.begin(), plain.end());
}

std::string randomHex(std::size_t digits)
{
    startLibrary();
    std::string text;
    while (text.size() < digits)
        text += "0123456789abcdef"[randombytes_uniform(16)];
    return text;
}

} // namespace talvs
