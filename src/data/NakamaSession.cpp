#include "data/NakamaSession.h"

#include <nlohmann/json.hpp>

#include "engine/time/DeviceClock.h"
#include "engine/util/Base64.h"

namespace {

// The payload object of a JWT ("header.payload.signature", base64url without padding).
std::optional<nlohmann::json> JwtPayload(const std::string& token) {
  size_t first = token.find('.');
  if (first == std::string::npos) return std::nullopt;
  size_t second = token.find('.', first + 1);
  if (second == std::string::npos) return std::nullopt;
  std::string part = token.substr(first + 1, second - first - 1);
  for (char& c : part) {
    if (c == '-') c = '+';
    if (c == '_') c = '/';
  }
  while (part.size() % 4 != 0) part += '=';
  std::optional<std::string> decoded = engine::Base64::Decode(part);
  if (!decoded) return std::nullopt;
  nlohmann::json payload = nlohmann::json::parse(*decoded, nullptr, false);
  if (!payload.is_object()) return std::nullopt;
  return payload;
}

int64_t NowUnix() { return engine::DeviceClock::UtcNow().ToUnixSeconds(); }

}  // namespace

std::optional<NakamaSession> NakamaSession::Restore(const std::string& token, const std::string& refreshToken,
                                                    bool created) {
  std::optional<nlohmann::json> payload = JwtPayload(token);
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
  if (std::optional<nlohmann::json> refresh = JwtPayload(refreshToken)) {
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
