#include "events/competitive/LeaguesManager.h"

#include "data/DataManager.h"
#include "data/PlayerData.h"

void LeaguesManager::AddExperiencePoints(int points, bool /*noEffect*/) {
  DataManager* data = DataManager::Instance();
  auto* player = DataManager::Get<Game::Scripts::Data::PlayerData>();
  if (!data || !player) {
    engine::Log::Warning("[Leagues] no player record; " + std::to_string(points) + " experience points dropped");
    return;
  }
  player->ExperiencePoints += points;
  data->Save(*player);
}
