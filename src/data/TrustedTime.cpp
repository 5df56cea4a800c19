/*
 * Keeps one static clock as a base in seconds plus the frame time counted since that base; their
 * sum is the time that callers read. A reset takes the base from the device clock. When the
 * counter passes the refresh interval, Update asks the server and folds the counter into the base.
 * An accepted answer replaces the base and marks the clock trusted, while a failed one leaves both
 * as they are.
 */
#include "data/TrustedTime.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/BackendSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/time/DeviceClock.h"

TrustedTime::TrustedTime() : ServerEndpoint(BackendSettings::Current().TimeServerEndpoint()) {}

void TrustedTime::Awake() {
  // A duplicate leaves before ResetTime, which would otherwise restart the static clock that the
  // first instance is already running.
  if (!KeepAsInstance()) {
    engine::Objects::Destroy(gameObject());
    return;
  }
  engine::Objects::DontDestroyOnLoad(gameObject());
  ResetTime();
}

void TrustedTime::OnDestroySpecific() { DropAsInstance(); }

int64_t TrustedTime::Timestamp() { return _epochSecs + static_cast<int64_t>(_localSecs); }

int64_t TrustedTime::TimestampFromNow(int64_t secs) { return Timestamp() + secs; }

int64_t TrustedTime::TimestampFromNow(engine::TimeSpan span) {
  return Timestamp() + static_cast<int64_t>(span.Ticks() / engine::TimeSpan::TicksPerSecond);
}

std::string TrustedTime::ToString(int64_t timestamp, std::string_view format) {
  return UnixEpoch.AddTicks(timestamp * engine::TimeSpan::TicksPerSecond).Format(format);
}

std::string TrustedTime::GetRemainingTimeFormatted(int64_t futureTime, std::string_view format) {
  // Clamped so that a past time shows as zero. The remainder is formatted as a moment after the
  // epoch: 5400 seconds left reads as 01:30:00 on 1 January 1970.
  int64_t remaining = std::max<int64_t>(0, futureTime - Timestamp());
  return ToString(remaining, format);
}

// The comparison is strict, so a timestamp equal to now has not expired yet.
bool TrustedTime::IsExpired(int64_t futureTimestamp) { return futureTimestamp < Timestamp(); }

void TrustedTime::ResetTime() {
  ++generation_;
  trusted_ = false;
  // A counter that starts at the full interval makes the next frame with a positive delta ask the
  // server. The base is lowered by the same amount, so the sum is unchanged: with 14400, a device
  // time of 1000000 is kept as 985600 + 14400.
  _localSecs = ServerRefreshInSec;
  int64_t deviceSecs = (engine::DeviceClock::UtcNow() - UnixEpoch).Ticks() / engine::TimeSpan::TicksPerSecond;
  _epochSecs = deviceSecs - static_cast<int64_t>(ServerRefreshInSec);
}

void TrustedTime::DEBUG_addTime(engine::TimeSpan span) {
  debugUsed_ = true;
  _epochSecs += span.Ticks() / engine::TimeSpan::TicksPerSecond;
}

void TrustedTime::DEBUG_addHours(int hours) {
  debugUsed_ = true;
  // A 32-bit product, as the clock always did.
  _epochSecs += static_cast<int32_t>(static_cast<uint32_t>(hours) * 3600u);
}

void TrustedTime::DEBUG_resetTime() {
  ResetTime();
  debugUsed_ = true;
}

void TrustedTime::ResetStatics() {
  ++generation_;
  _localSecs = 0;
  _epochSecs = 0;
  trusted_ = false;
  debugUsed_ = false;
  unreachable_ = {};
  if (TrustedTime* running = Instance()) running->DropAsInstance();
}

void TrustedTime::Update() {
  _localSecs += engine::Time::deltaTime();
  if (_localSecs > ServerRefreshInSec) {
    RequestServerTime();
    _epochSecs += static_cast<int64_t>(_localSecs);
    _localSecs = 0;
  }
}

void TrustedTime::RequestServerTime() {
  int generation = generation_;
  engine::HttpClient::Get(ServerEndpoint, [generation](engine::HttpResponse response) {
    // Both resets raise the generation, so an answer requested before a reset cannot overwrite the
    // clock set after it.
    if (generation != generation_) return;
    OnServerAnswer(response);
  });
}

void TrustedTime::OnServerAnswer(const engine::HttpResponse& response) {
  // No answer at all is the usual offline desktop: one warning until the server answers again.
  if (!response.error.empty()) {
    if (unreachable_.ShouldLog()) engine::Log::Warning("ERROR in Trusted Time. " + response.error);
    return;
  }
  unreachable_.Answered();
  std::string problem;
  if (!response.ok()) {
    problem = response.error.empty() ? "HTTP " + std::to_string(response.status) : response.error;
  } else {
    // With exceptions turned off, a malformed body parses to a discarded value, which is not an
    // object and so ends in the error log below.
    nlohmann::json json = nlohmann::json::parse(response.body, nullptr, false);
    auto it = json.is_object() ? json.find("epoch_seconds") : json.end();
    if (json.is_object() && it != json.end() && it->is_number_integer()) {
      _epochSecs = it->get<int64_t>();
      trusted_ = true;
      return;
    }
    problem = "answer without epoch_seconds";
  }
  engine::Log::Error("ERROR in Trusted Time. " + problem);
}
