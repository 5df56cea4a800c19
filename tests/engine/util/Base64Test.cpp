#include "engine/util/Base64.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Base64Test, KnownVectorsBothWays) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
      {"{\"Level\":1}", "eyJMZXZlbCI6MX0="},
  };
  for (const auto& [plain, encoded] : vectors) {
    SCOPED_TRACE(plain);
    EXPECT_EQ(Base64::Encode(plain), encoded);
    EXPECT_EQ(Base64::Decode(encoded), plain);
  }
}

TEST(Base64Test, EveryByteValueRoundTrips) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  for (size_t cut = 0; cut < 3; ++cut) {
    std::string part = bytes.substr(cut);
    EXPECT_EQ(Base64::Decode(Base64::Encode(part)), part);
  }
  EXPECT_EQ(Base64::Encode("\xfb\xff"), "+/8=");
}

TEST(Base64Test, InvalidTextIsRejected) {
  const char* invalid[] = {
      "Zg",          // missing padding
      "Zm9",         // length not a multiple of 4
      "Zg=",         //
      "Zm9v!A==",    // character outside the alphabet
      "Zm9v YmFy",   // whitespace is not skipped
      "Zm9vYmFy\n",  //
      "Zg==Zg==",    // padding in the middle
      "Z===",        // too much padding
      "====",        //
      "Zg=a",        // data after padding
      "Zm-_",        // URL-safe alphabet
      "{\"Level\":1}",
  };
  for (const char* text : invalid) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Base64::Decode(text), std::nullopt);
  }
}

}  // namespace
