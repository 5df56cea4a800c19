#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/UnreachableNotice.h"
#include "core/SingletonMB.h"
#include "engine/core/Ref.h"
#include "engine/net/HttpClient.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

// A clock in whole Unix seconds: starts from the device's UTC clock, is corrected from the
// time server every four hours of counted time, and counts forward with the frame time in
// between. One component runs the count; the state is static so anyone can read the time.
class TrustedTime : public SingletonMB<TrustedTime> {
 public:
  // Found from its Awake on, the first one only (see SingletonMB).
  static constexpr bool kPublishesItself = true;

  TrustedTime();

  static inline const engine::DateTime UnixEpoch{engine::DateTime::UnixEpochTicks, engine::DateTimeKind::Utc};
  static inline float ServerRefreshInSec = 14400;

  // The time server's address (a setting; the default comes from the backend settings).
  std::string ServerEndpoint;

  static int64_t Timestamp();
  static bool Trusted() { return trusted_; }
  static bool DebugUsed() { return debugUsed_; }
  static int64_t TimestampFromNow(int64_t secs);
  static int64_t TimestampFromNow(engine::TimeSpan span);
  static std::string ToString(int64_t timestamp, std::string_view format);
  static std::string GetRemainingTimeFormatted(int64_t futureTime, std::string_view format);
  static bool IsExpired(int64_t futureTimestamp);
  static void ResetTime();
  static void DEBUG_addTime(engine::TimeSpan span);
  static void DEBUG_addHours(int hours);
  static void DEBUG_resetTime();
  // Back to the state before any instance (no count, timestamp 0).
  static void ResetStatics();

 protected:
  void Awake() override;
  void OnDestroySpecific() override;
  void Update() override;

 private:
  void RequestServerTime();
  static void OnServerAnswer(const engine::HttpResponse& response);

  static inline float _localSecs = 0;
  static inline int64_t _epochSecs = 0;
  static inline bool trusted_ = false;
  static inline bool debugUsed_ = false;
  static inline int generation_ = 0;  // answers of a reset clock are dropped
  static inline UnreachableNotice unreachable_;
};
