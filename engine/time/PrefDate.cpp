#include "engine/time/PrefDate.h"

#include <charconv>

#include "engine/time/DeviceClock.h"

namespace engine {
namespace {

constexpr uint64_t kUtcBit = uint64_t{1} << 62;
constexpr uint64_t kLocalBit = uint64_t{1} << 63;
constexpr int64_t kTicksMask = (int64_t{1} << 62) - 1;
constexpr int64_t kTicksCeiling = int64_t{1} << 62;

}  // namespace

int64_t PrefDate::ToBinary(DateTime time) {
  switch (time.Kind()) {
    case DateTimeKind::Unspecified: return time.Ticks();
    case DateTimeKind::Utc: return static_cast<int64_t>(static_cast<uint64_t>(time.Ticks()) | kUtcBit);
    case DateTimeKind::Local: break;
  }
  // Not clamped: a local time just after MinValue east of UTC has an instant before it, which
  // wraps to the top of the tick range and comes back on reading.
  int64_t utcTicks = time.Ticks() - DeviceClock::Zone().OffsetForLocal(time).Ticks();
  if (utcTicks < 0) utcTicks += kTicksCeiling;
  return static_cast<int64_t>(static_cast<uint64_t>(utcTicks) | kLocalBit);
}

DateTime PrefDate::FromBinary(int64_t binary) { return Decode(binary).value_or(DateTime::MinValue); }

std::string PrefDate::ToText(DateTime time) { return std::to_string(ToBinary(time)); }

std::optional<DateTime> PrefDate::FromText(std::string_view text) {
  int64_t binary = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, binary);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return Decode(binary);
}

std::optional<DateTime> PrefDate::Decode(int64_t binary) {
  int64_t ticks = binary & kTicksMask;
  if (binary >= 0) {
    if (ticks > DateTime::MaxTicks) return std::nullopt;
    return DateTime(ticks, (binary & kUtcBit) ? DateTimeKind::Utc : DateTimeKind::Unspecified);
  }
  if (ticks > kTicksCeiling - TimeSpan::TicksPerDay) ticks -= kTicksCeiling;
  // DateTime clamps, so an instant outside the range takes the offset of the nearest end.
  ticks += DeviceClock::UtcOffset(DateTime(ticks, DateTimeKind::Utc)).Ticks();
  // Times just before 0001-01-01 wrap around by a day, so a time of day still reads back.
  if (ticks < 0) ticks += TimeSpan::TicksPerDay;
  if (ticks < 0 || ticks > DateTime::MaxTicks) return std::nullopt;
  return DateTime(ticks, DateTimeKind::Local);
}

}  // namespace engine
