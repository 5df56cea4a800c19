#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A backend session: the token (a JWT whose payload names the user, the expiry and the issue
// time) and the refresh token. The token is a secret: it is stored only in the preference
// store and never logged.
//
// Whether a token is still good is judged by its own lifetime (exp - iat) counted from when
// it was received on the device clock, so a device clock that is off from the server's (or is
// moved while the game runs) neither makes a fresh token look expired nor an old one valid
// for long.
class NakamaSession {
 public:
  // The server's default token lifetime, assumed for a token that does not tell its own.
  static constexpr int64_t kAssumedLifetimeSeconds = 60;
  // The renewal margin is a fifth of the token's lifetime, and never more than this.
  static constexpr int64_t kMaxRefreshMarginSeconds = 300;

  // A session the server has just issued: each token is good for its whole lifetime from now.
  // nullopt when the token is not a JWT with a numeric "exp" and a text "uid".
  static std::optional<NakamaSession> FromAnswer(const std::string& token, const std::string& refreshToken = "",
                                                 bool created = false);
  // A token kept from an earlier run: good for what the device clock says is left of it.
  static std::optional<NakamaSession> Restore(const std::string& token, const std::string& refreshToken = "",
                                              bool created = false);

  const std::string& AuthToken() const { return token_; }
  const std::string& RefreshToken() const { return refreshToken_; }
  const std::string& UserId() const { return userId_; }
  const std::string& Username() const { return username_; }
  int64_t ExpireTime() const { return expireTime_; }  // Unix seconds, by the server's clock
  int64_t RefreshExpireTime() const { return refreshExpireTime_; }  // 0 when unknown
  // exp - iat, or what was left of the token when it came (assumed when neither tells).
  int64_t Lifetime() const { return lifetime_; }
  int64_t RefreshMargin() const;
  bool Created() const { return created_; }
  // Seconds of validity left, counted on the device clock since the token came.
  double SecondsLeft() const;
  double RefreshSecondsLeft() const;
  bool IsExpired(double marginSeconds = 0) const { return SecondsLeft() <= marginSeconds; }
  bool IsRefreshExpired(double marginSeconds = 0) const {
    return refreshToken_.empty() || RefreshSecondsLeft() <= marginSeconds;
  }
  // A renewal answer without a refresh token keeps the one this session came with.
  void KeepRefreshTokenOf(const NakamaSession& previous);

 private:
  static std::optional<NakamaSession> Make(const std::string& token, const std::string& refreshToken, bool created,
                                           bool fresh);

  std::string token_;
  std::string refreshToken_;
  std::string userId_;
  std::string username_;
  int64_t expireTime_ = 0;
  int64_t refreshExpireTime_ = 0;
  int64_t lifetime_ = 0;
  double receivedAt_ = 0;         // device clock, Unix seconds
  double validFor_ = 0;           // seconds from receivedAt_
  double refreshReceivedAt_ = 0;  // likewise for the refresh token
  double refreshValidFor_ = 0;
  bool created_ = false;
};
