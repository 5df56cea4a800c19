#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A backend session: the token (a JWT whose payload names the user and the expiry) and the
// refresh token. The token is a secret: it is stored only in the preference store and never
// logged.
class NakamaSession {
 public:
  // nullopt when the token is not a JWT with a numeric "exp" and a text "uid".
  static std::optional<NakamaSession> Restore(const std::string& token, const std::string& refreshToken = "",
                                              bool created = false);

  const std::string& AuthToken() const { return token_; }
  const std::string& RefreshToken() const { return refreshToken_; }
  const std::string& UserId() const { return userId_; }
  const std::string& Username() const { return username_; }
  int64_t ExpireTime() const { return expireTime_; }  // Unix seconds
  int64_t RefreshExpireTime() const { return refreshExpireTime_; }  // 0 when unknown
  bool Created() const { return created_; }
  // Expired at the device's UTC now (plus `margin` seconds).
  bool IsExpired(int64_t marginSeconds = 0) const;
  bool IsRefreshExpired(int64_t marginSeconds = 0) const;

 private:
  std::string token_;
  std::string refreshToken_;
  std::string userId_;
  std::string username_;
  int64_t expireTime_ = 0;
  int64_t refreshExpireTime_ = 0;
  bool created_ = false;
};
