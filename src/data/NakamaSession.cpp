#include "data/NakamaSession.h"

#include <algorithm>
#include <cmath>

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

}  // namespace

std::optional<NakamaSession> NakamaSession::FromAnswer(const std::string& token, const std::string& refreshToken,
                                                       bool created) {
  return Make(token, refreshToken, created, true, nullptr);
}

std::optional<NakamaSession> NakamaSession::FromRenewal(const std::string& token, const std::string& refreshToken,
                                                        const NakamaSession& previous) {
  std::optional<NakamaSession> session = Make(token, refreshToken, false, true, &previous);
  // A renewal answer without a new refresh token keeps the one the session came with.
  if (session && (refreshToken.empty() || refreshToken == previous.RefreshToken())) session->refresh_ = previous.refresh_;
  return session;
}

std::optional<NakamaSession> NakamaSession::Restore(const std::string& token, const std::string& refreshToken,
                                                    bool created) {
  return Make(token, refreshToken, created, false, nullptr);
}

// A login's token (or one kept from an earlier run): its whole lifetime when it was just issued,
// else what the device clock says is left of it.
void NakamaSession::JudgeFirst(Validity& v, double now, bool fresh, int64_t assumed) {
  v.lifetimeLearned = fresh;
  double left = static_cast<double>(v.exp) - now;
  if (v.iat && v.exp > *v.iat) {
    v.lifetime = v.exp - *v.iat;
    v.validFor = fresh ? static_cast<double>(v.lifetime) : std::min(left, static_cast<double>(v.lifetime));
    return;
  }
  if (!fresh) {
    v.lifetime = std::max<int64_t>(0, static_cast<int64_t>(left));
    v.validFor = left;
    return;
  }
  // A fresh token that tells no lifetime and looks expired already: the device clock is ahead.
  v.lifetime = left > 0 ? static_cast<int64_t>(left) : assumed;
  v.validFor = static_cast<double>(v.lifetime);
}

// A renewed token runs out as much later than the previous one as its exp moved on. Its iat is
// trusted only when it is newer than the previous token's: a server that passes the login's iat
// on makes exp - iat grow by a lifetime with every renewal. The lifetime learned at login is
// kept, and a renewal never counts as good for longer than it.
void NakamaSession::JudgeRenewal(Validity& v, const Validity& previous, double now, int64_t assumed) {
  if (v.iat && v.exp > *v.iat && (!previous.iat || *v.iat > *previous.iat)) return JudgeFirst(v, now, true, assumed);
  double estimate = previous.SecondsLeft(now) + static_cast<double>(v.exp - previous.exp);
  v.lifetimeLearned = true;
  if (previous.lifetimeLearned && previous.lifetime > 0) {
    v.lifetime = previous.lifetime;
  } else {
    // The previous token was kept from an earlier run, whose exp - iat may have grown: learn it now.
    v.lifetime = estimate > 0 ? static_cast<int64_t>(std::llround(estimate)) : assumed;
  }
  // Not positive: the device clock jumped since the previous token came; it tells nothing then.
  v.validFor = estimate > 0 ? std::min(estimate, static_cast<double>(v.lifetime)) : static_cast<double>(v.lifetime);
}

std::optional<NakamaSession> NakamaSession::Make(const std::string& token, const std::string& refreshToken,
                                                 bool created, bool fresh, const NakamaSession* previous) {
  std::optional<nlohmann::json> payload = engine::Jwt::Payload(token);
  if (!payload) return std::nullopt;
  std::optional<int64_t> exp = WholeNumber(*payload, "exp");
  auto uid = payload->find("uid");
  if (!exp || uid == payload->end() || !uid->is_string()) return std::nullopt;
  double now = NowUnix();
  NakamaSession session;
  session.userId_ = uid->get<std::string>();
  auto usn = payload->find("usn");
  if (usn != payload->end() && usn->is_string()) session.username_ = usn->get<std::string>();
  session.token_ = Validity{token, *exp, WholeNumber(*payload, "iat"), 0, false, now, 0};
  if (previous) {
    JudgeRenewal(session.token_, previous->token_, now, kAssumedLifetimeSeconds);
  } else {
    JudgeFirst(session.token_, now, fresh, kAssumedLifetimeSeconds);
  }
  session.refresh_.text = refreshToken;
  if (std::optional<nlohmann::json> refresh = engine::Jwt::Payload(refreshToken)) {
    if (std::optional<int64_t> rexp = WholeNumber(*refresh, "exp")) {
      session.refresh_ = Validity{refreshToken, *rexp, WholeNumber(*refresh, "iat"), 0, false, now, 0};
      if (previous && previous->refresh_.exp != 0) {
        JudgeRenewal(session.refresh_, previous->refresh_, now, kAssumedRefreshLifetimeSeconds);
      } else {
        JudgeFirst(session.refresh_, now, fresh, kAssumedRefreshLifetimeSeconds);
      }
    }
  }
  session.created_ = created;
  return session;
}

int64_t NakamaSession::RefreshMargin() const { return std::min(kMaxRefreshMarginSeconds, token_.lifetime / 5); }

double NakamaSession::SecondsLeft() const { return token_.SecondsLeft(NowUnix()); }

double NakamaSession::RefreshSecondsLeft() const { return refresh_.SecondsLeft(NowUnix()); }
