#include "data/NakamaSession.h"

#include <nlohmann/json.hpp>

#include "engine/time/DeviceClock.h"
#include "engine/util/Jwt.h"

namespace {

int64_t NowUnix() { return engine::DeviceClock::UtcNow().ToUnixSeconds(); }

}  // namespace

std::optional<NakamaSession> NakamaSession::Restore(const std::string& token, const std::string& refreshToken,
                                                    bool created) {
  std::optional<nlohmann::json> payload = engine::Jwt::Payload(token);
  if (!payload) return std::nullopt;
  auto exp = payload->find("exp");
  auto uid = payload->find("uid");
  if (exp == payload->end() || !exp->is_number_integer() || uid == payload->end() || !uid->is_string()) {
    return std::nullopt;
  }
  NakamaSession session;
  session.token_ = token;
  session.refreshToken_ = refreshToken;
  session.expireTime_ = exp->get<int64_t>();
  session.userId_ = uid->get<std::string>();
  auto usn = payload->find("usn");
  if (usn != payload->end() && usn->is_string()) session.username_ = usn->get<std::string>();
  if (std::optional<nlohmann::json> refresh = engine::Jwt::Payload(refreshToken)) {
    auto rexp = refresh->find("exp");
    if (rexp != refresh->end() && rexp->is_number_integer()) session.refreshExpireTime_ = rexp->get<int64_t>();
  }
  session.created_ = created;
  return session;
}

bool NakamaSession::IsExpired(int64_t marginSeconds) const { return NowUnix() + marginSeconds >= expireTime_; }

bool NakamaSession::IsRefreshExpired(int64_t marginSeconds) const {
  return refreshToken_.empty() || NowUnix() + marginSeconds >= refreshExpireTime_;
}
