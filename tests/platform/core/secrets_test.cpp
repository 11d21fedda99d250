/*
 * Checks password hashing, which is one-way and salted, and sealing with a key, which can be
 * undone only with that same key.
 */
#include "platform/core/secrets.h"

#include <gmock/gmock.h>

namespace talvs {
namespace {

TEST(Secrets, AHashIsSaltedAndMatchesOnlyItsPassword)
{
    setPasswordCost(PasswordCost::Normal);
    const std::string hash = hashPassword("Sesame");
    EXPECT_THAT(hash, testing::StartsWith("$argon2id$v=19$m=65536,"));
    EXPECT_NE(hash, hashPassword("Sesame"));

    // The hash made at normal cost must still match after the cost changes, as it carries its own
    // parameters.
    setPasswordCost(PasswordCost::Trivial);
    EXPECT_TRUE(passwordMatches(hash, "Sesame"));
    EXPECT_FALSE(passwordMatches(hash, "sesame"));
    EXPECT_TRUE(passwordMatches(hashPassword(""), ""));
    // An empty stored hash matches nothing, not even the empty password.
    EXPECT_FALSE(passwordMatches("", ""));
    EXPECT_FALSE(passwordMatches(std::string(500, '$'), "Sesame"));
}

TEST(Secrets, OnlyTheSameKeyOpensAnUnalteredSecret)
{
    const auto key = SecretKey::generate();
    std::string sealed = key.seal("Sesame");
    EXPECT_NE(sealed, key.seal("Sesame"));
    EXPECT_EQ(SecretKey::fromText(key.text() + "\n")->open(sealed), "Sesame");
    EXPECT_EQ(key.open(key.seal("")), "");

    EXPECT_EQ(SecretKey::generate().open(sealed), std::nullopt);
    // Choosing between A and B makes sure the character really changes.
    sealed[40] = sealed[40] == 'A' ? 'B' : 'A';
    EXPECT_EQ(key.open(sealed), std::nullopt);
    EXPECT_EQ(key.open("Sesame"), std::nullopt);
    EXPECT_FALSE(SecretKey::fromText("c2hvcnQ"));
}

} // namespace
} // namespace talvs
