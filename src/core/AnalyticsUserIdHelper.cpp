#include "core/AnalyticsUserIdHelper.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Guid.h"

namespace {
constexpr engine::LogTag kLogTag{"Analytics"};
}  // namespace

std::string AnalyticsUserIdHelper::GetUserId() {
  // The preference is the cache: it is read once per call and written only on first use.
  std::string id = engine::Prefs::GetString(kUserIdKey);
  if (engine::Guid::IsGuid(id)) return id;
  if (!id.empty()) engine::Log::Warning(kLogTag, "stored user id is not a GUID; a new one is made");
  id = engine::Guid::NewGuid();
  engine::Prefs::SetString(kUserIdKey, id);
  return id;
}
