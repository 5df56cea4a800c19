/*
 * Turns JSON payloads into tokens with Jwt::Make, reads them back through AppleToken::FromJwt, and
 * checks which are accepted and what values come out.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "data/auth/AppleToken.h"
#include "engine/util/Jwt.h"

namespace {

// What the provider keeps of a signed-in player's token: every member read when it has its
// type, the whole token refused when one member has another.
TEST(AppleTokenTest, APayloadIsReadWholeOrNotAtAll) {
  // The name is printed when a row fails; read tells whether the payload has to be accepted.
  struct Case {
    const char* name;
    nlohmann::json payload;
    bool read;
  };
  // Only exp is required, and null counts as absent. The large exp is 2^64 - 1, beyond a signed
  // 64-bit count, and must be refused, not wrapped to -1. Likewise 1.5 is refused, not cut to 1.
  const std::vector<Case> cases = {
      {"every member", {{"iss", "https://id.example"}, {"aud", "game"}, {"exp", 1900000000}, {"iat", 1800000000},
                        {"sub", "apple-7"}, {"c_hash", "h"}, {"auth_time", 1800000001}, {"nonce_supported", true},
                        {"real_user_status", 2}}, true},
      {"only exp", {{"exp", 5}}, true},
      {"a null member keeps its default", {{"exp", 5}, {"sub", nullptr}}, true},
      {"an unknown member is ignored", {{"exp", 5}, {"email", "x@y"}}, true},
      {"no exp", {{"sub", "apple-7"}}, false},
      {"exp as text", {{"exp", "5"}}, false},
      {"exp past a 64-bit count", {{"exp", 18446744073709551615ull}}, false},
      {"sub as a number", {{"exp", 5}, {"sub", 7}}, false},
      {"a flag as a number", {{"exp", 5}, {"nonce_supported", 1}}, false},
      {"iat as a fraction", {{"exp", 5}, {"iat", 1.5}}, false},
  };
  for (const Case& c : cases) {
    std::optional<AppleToken> token = AppleToken::FromJwt(engine::Jwt::Make(c.payload));
    EXPECT_EQ(token.has_value(), c.read) << c.name;
  }
  // Relies on the row with every member staying first, because the values below are the ones
  // written there.
  std::optional<AppleToken> whole = AppleToken::FromJwt(engine::Jwt::Make(cases[0].payload));
  // Stops the test here if nothing was read, since the lines below dereference the optional.
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->iss, "https://id.example");
  EXPECT_EQ(whole->exp, 1900000000);
  EXPECT_EQ(whole->iat, 1800000000);
  EXPECT_EQ(whole->sub, "apple-7");
  EXPECT_EQ(whole->auth_time, 1800000001);
  EXPECT_TRUE(whole->nonce_supported);
  EXPECT_EQ(whole->real_user_status, 2);
  // Text that is no token at all gives an empty result, not an exception.
  EXPECT_FALSE(AppleToken::FromJwt("not a token"));
}

}  // namespace
