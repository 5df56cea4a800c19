#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A backend session: the token (a JWT whose payload names the user, the expiry and the issue
// time) and the refresh token. The token is a secret: it is stored only in the preference
// store and never logged.
//
// Whether a token is still good is judged by its lifetime counted from when it was received on
// the device clock, so a device clock that is off from the server's (or is moved while the game
// runs) neither makes a fresh token look expired nor an old one valid for long. A login's token
// tells its lifetime as exp - iat. A renewed token is judged against the token it replaces: its
// exp moved on from the previous one's, because servers from 3.25 on pass the login's iat on to
// every renewal (exp - iat grows by a lifetime each time) and older ones send no iat at all.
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
  // The answer to a renewal of `previous`: each token is judged by how far its exp moved on from
  // the previous one's, unless it carries an issue time newer than the previous one's.
  static std::optional<NakamaSession> FromRenewal(const std::string& token, const std::string& refreshToken,
                                                  const NakamaSession& previous);
  // A token kept from an earlier run: good for what the device clock says is left of it.
  static std::optional<NakamaSession> Restore(const std::string& token, const std::string& refreshToken = "",
                                              bool created = false);

  const std::string& AuthToken() const { return token_.text; }
  const std::string& RefreshToken() const { return refresh_.text; }
  const std::string& UserId() const { return userId_; }
  const std::string& Username() const { return username_; }
  int64_t ExpireTime() const { return token_.exp; }  // Unix seconds, by the server's clock
  int64_t RefreshExpireTime() const { return refresh_.exp; }  // 0 when unknown
  // How long a token is good for when it comes: learned at login and kept through renewals
  // (assumed when nothing tells).
  int64_t Lifetime() const { return token_.lifetime; }
  int64_t RefreshMargin() const;
  bool Created() const { return created_; }
  // Seconds of validity left, counted on the device clock since the token came.
  double SecondsLeft() const;
  double RefreshSecondsLeft() const;
  bool IsExpired(double marginSeconds = 0) const { return SecondsLeft() <= marginSeconds; }
  bool IsRefreshExpired(double marginSeconds = 0) const {
    return refresh_.text.empty() || RefreshSecondsLeft() <= marginSeconds;
  }

 private:
  // One token and when it runs out, by the server's clock (exp) and by the device's.
  struct Validity {
    std::string text;
    int64_t exp = 0;
    std::optional<int64_t> iat;
    int64_t lifetime = 0;
    bool lifetimeLearned = false;  // from a token that came fresh, not one kept from an earlier run
    double receivedAt = 0;  // device clock, Unix seconds
    double validFor = 0;    // seconds from receivedAt
    double SecondsLeft(double now) const { return validFor - (now - receivedAt); }
  };

  static std::optional<NakamaSession> Make(const std::string& token, const std::string& refreshToken, bool created,
                                           bool fresh, const NakamaSession* previous);
  static void JudgeFirst(Validity& v, double now, bool fresh, int64_t assumed);
  static void JudgeRenewal(Validity& v, const Validity& previous, double now, int64_t assumed);

  Validity token_;
  Validity refresh_;
  std::string userId_;
  std::string username_;
  bool created_ = false;
};
