#include "data/NakamaSession.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/time/DeviceClock.h"
#include "engine/util/Jwt.h"

namespace {

constexpr int64_t kAssumedRefreshLifetimeSeconds = 3600;

double NowUnix() {
  return static_cast<double>(engine::DeviceClock::UtcNow().Ticks() - engine::DateTime::UnixEpochTicks) /
         static_cast<double>(engine::TimeSpan::TicksPerSecond);
}

std::optional<int64_t> WholeNumber(const nlohmann::json& payload, const char* name) {
  auto it = payload.find(name);
  if (it == payload.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<int64_t>();
}

// How long a token is good from now: its whole lifetime when it was just issued, else what the
// device clock says is left. lifetime gets exp - iat, or the time left when there is no iat.
double ValidFor(const nlohmann::json& payload, int64_t exp, double now, bool fresh, int64_t assumed,
                int64_t& lifetime) {
  std::optional<int64_t> iat = WholeNumber(payload, "iat");
  double left = static_cast<double>(exp) - now;
  if (iat && exp > *iat) {
    lifetime = exp - *iat;
    return fresh ? static_cast<double>(lifetime) : std::min(left, static_cast<double>(lifetime));
  }
  if (!fresh) {
    lifetime = std::max<int64_t>(0, static_cast<int64_t>(left));
    return left;
  }
  // A fresh token that tells no lifetime and looks expired already: the device clock is ahead.
  lifetime = left > 0 ? static_cast<int64_t>(left) : assumed;
  return static_cast<double>(lifetime);
}

}  // namespace

std::optional<NakamaSession> NakamaSession::FromAnswer(const std::string& token, const std::string& refreshToken,
                                                       bool created) {
  return Make(token, refreshToken, created, true);
}

std::optional<NakamaSession> NakamaSession::Restore(const std::string& token, const std::string& refreshToken,
                                                    bool created) {
  return Make(token, refreshToken, created, false);
}

std::optional<NakamaSession> NakamaSession::Make(const std::string& token, const std::string& refreshToken,
                                                 bool created, bool fresh) {
  std::optional<nlohmann::json> payload = engine::Jwt::Payload(token);
  if (!payload) return std::nullopt;
  std::optional<int64_t> exp = WholeNumber(*payload, "exp");
  auto uid = payload->find("uid");
  if (!exp || uid == payload->end() || !uid->is_string()) return std::nullopt;
  double now = NowUnix();
  NakamaSession session;
  session.token_ = token;
  session.refreshToken_ = refreshToken;
  session.expireTime_ = *exp;
  session.userId_ = uid->get<std::string>();
  auto usn = payload->find("usn");
  if (usn != payload->end() && usn->is_string()) session.username_ = usn->get<std::string>();
  session.receivedAt_ = now;
  session.validFor_ = ValidFor(*payload, *exp, now, fresh, kAssumedLifetimeSeconds, session.lifetime_);
  if (std::optional<nlohmann::json> refresh = engine::Jwt::Payload(refreshToken)) {
    if (std::optional<int64_t> rexp = WholeNumber(*refresh, "exp")) {
      int64_t refreshLifetime = 0;
      session.refreshExpireTime_ = *rexp;
      session.refreshReceivedAt_ = now;
      session.refreshValidFor_ = ValidFor(*refresh, *rexp, now, fresh, kAssumedRefreshLifetimeSeconds, refreshLifetime);
    }
  }
  session.created_ = created;
  return session;
}

int64_t NakamaSession::RefreshMargin() const { return std::min(kMaxRefreshMarginSeconds, lifetime_ / 5); }

double NakamaSession::SecondsLeft() const { return validFor_ - (NowUnix() - receivedAt_); }

double NakamaSession::RefreshSecondsLeft() const { return refreshValidFor_ - (NowUnix() - refreshReceivedAt_); }

void NakamaSession::KeepRefreshTokenOf(const NakamaSession& previous) {
  refreshToken_ = previous.refreshToken_;
  refreshExpireTime_ = previous.refreshExpireTime_;
  refreshReceivedAt_ = previous.refreshReceivedAt_;
  refreshValidFor_ = previous.refreshValidFor_;
}
