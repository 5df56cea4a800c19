// Fuzz target: "remote_config.json" in the data folder, read by the desktop SDK stand-in and
// handed class by class to the configuration classes, as the start-up fetches them. Nothing
// the file says may crash the reading; the dates of the themed room are parsed as at start.

#include <string>

#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "data/ABTestManager.h"
#include "data/config/ConfigRegistry.h"
#include "engine/sdk/DesktopPublisherSdk.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/DateTime.h"

bool FuzzOneInput(const uint8_t* data, size_t size) {
  fuzz::App();
  engine::Log::Clear();
  engine::DataFolder::WriteAllText("remote_config.json",
                                   std::string_view(reinterpret_cast<const char*>(data), size));
  engine::DesktopPublisherSdk sdk;
  sdk.Initialize(nullptr);
  int replaced = 0;
  for (const ConfigEntry& entry : ConfigRegistry::Entries()) {
    if (!entry.fetched) continue;
    std::optional<std::string> text = sdk.RemoteConfig(std::string(entry.name));
    if (text && entry.replaceFromJson(*text)) ++replaced;
    fuzz::Require(!entry.toJson().empty());
  }
  (void)engine::DateTime::Parse(ABTestManager::RRenConfigs.ThemedStarDate2);
  (void)engine::DateTime::Parse(ABTestManager::RRenConfigs.ThemedEndDate2);
  ABTestManager::ResetConfigs();
  return replaced > 0;
}
