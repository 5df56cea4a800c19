#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The menu's invitation to an outside web survey, for players of four countries past level 100.
// Opening the survey pays 200 coins once per device; declining waits 20 levels.
class Survey : public engine::Component {
 public:
  static constexpr const char* kSurveyDone = "SurveyDone";
  static constexpr const char* kCloseSurvey = "CloseSurvey";
  static constexpr int kDefaultThreshold = 100;
  static constexpr int kPostponeLevels = 20;
  static constexpr int kCoins = 200;
  // The survey page (a setting); the player id goes in its "playerid" query parameter. Only an
  // HTTPS address is opened.
  static inline std::string SurveyAddress = "https://survey.pemberlin.com/orbilune";

  engine::Ref<engine::GameObject> dim, popUp;

  static constexpr const char* kPopup = "Survey";  // the holder built by Build
  // The invitation as the menu shows it, hidden, under the canvas.
  static Survey* Build(engine::GameObject* canvas);

  static bool IsEligibleCountry(const std::string& country);
  // The address opened for this player; empty when the setting is not an HTTPS address.
  static std::string Link();
  void OpenSurvey();
  void OpenLink();
  void AddCoins();
  void CloseSurvey();

 protected:
  void Start() override;
};
