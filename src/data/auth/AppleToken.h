#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The payload of an Apple identity token (a JSON web token).
struct AppleToken {
  std::string iss;
  std::string aud;
  int64_t exp = 0;  // Unix seconds
  int64_t iat = 0;
  std::string sub;
  std::string c_hash;
  int64_t auth_time = 0;
  bool nonce_supported = false;
  int real_user_status = 0;

  // The payload of the token's second part; nullopt when it is not a token or a member has
  // the wrong type. Only `exp` is required.
  static std::optional<AppleToken> FromJwt(std::string_view token);

  template <class V>
  void Fields(V& v) {
    v("iss", iss);
    v("aud", aud);
    v("exp", exp);
    v("iat", iat);
    v("sub", sub);
    v("c_hash", c_hash);
    v("auth_time", auth_time);
    v("nonce_supported", nonce_supported);
    v("real_user_status", real_user_status);
  }
};
