/*
 * Checks when the survey invitation shows, what declining and accepting store, and that the reward
 * is paid once. Each test goes through MenuStart, which sets the level and country, replaces the
 * survey object, steps a frame and reports whether both the dimmer and the pop-up came up.
 * Platform, country and survey address are static, so TearDown puts them back for the tests that
 * follow.
 */
#include <gtest/gtest.h>

#include <string>

#include "ShopFixture.h"
#include "core/AnalyticsUserIdHelper.h"
#include "data/DebugHack.h"
#include "core/DeviceUtils.h"
#include "engine/core/Application.h"
#include "engine/present/device/Browser.h"
#include "shop/Survey.h"

using engine::GameObject;
using engine::Prefs;

class SurveyTest : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    engine::Browser::Reset();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  }
  void TearDown() override {
    engine::Application::SetPlatform(engine::RuntimePlatform::Desktop);
    DeviceUtils::androidCountry.clear();
    Survey::SurveyAddress = "https://survey.pemberlin.com/orbilune";
    ShopFixture::TearDown();
  }
  // A menu start; returns whether the invitation shows.
  bool MenuStart(int cleared, const std::string& country) {
    game().Level = cleared;
    DeviceUtils::androidCountry = country;
    // The pointer must be null or live here; after a restart the test has to clear it first.
    if (survey) engine::Objects::DestroyImmediate(survey->gameObject());
    survey = GameObject::Create("Survey")->AddComponent<Survey>();
    survey->dim = GameObject::Create("Dim");
    survey->popUp = GameObject::Create("PopUp");
    // Both start hidden, so only the survey itself can have turned them on.
    survey->dim->SetActive(false);
    survey->popUp->SetActive(false);
    Step();
    return survey->popUp->activeSelf() && survey->dim->activeSelf();
  }
  Survey* survey = nullptr;
};

TEST_F(SurveyTest, CountryAndLevelGate) {
  // The gate opens at level 100 for US, GB, AU and NZ, written all upper or all lower case; the
  // mixed "Us" and the longer "USA" fail. The debug flag lets another country through.
  const struct {
    int cleared;
    const char* country;
    bool debug;
    bool shown;
  } cases[] = {
      {100, "US", false, true}, {99, "US", false, false}, {100, "gb", false, true}, {150, "AU", false, true},
      {150, "nz", false, true}, {150, "FR", false, false}, {150, "Us", false, false}, {150, "USA", false, false},
      {150, "FR", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + std::to_string(c.cleared));
    // Written for every case, because the flag would otherwise stay as an earlier case left it.
    Prefs::SetInt(DebugHack::kDebugHackKey, c.debug ? 1 : 0);
    EXPECT_EQ(MenuStart(c.cleared, c.country), c.shown);
  }
}

TEST_F(SurveyTest, DecliningWaitsTwentyLevels) {
  ASSERT_TRUE(MenuStart(120, "US"));
  survey->CloseSurvey();
  // The stored number is the level at which the survey may return, 120 + 20 = 140, so 139 is
  // refused and 140 accepted.
  EXPECT_EQ(Prefs::GetInt(Survey::kCloseSurvey, 0), 140);
  EXPECT_FALSE(MenuStart(139, "US"));
  EXPECT_TRUE(MenuStart(140, "US"));
}

TEST_F(SurveyTest, AcceptingOpensTheLinkAndPaysOnceAcrossRestarts) {
  ASSERT_TRUE(MenuStart(100, "US"));
  const int coins = economy->GetCoins();
  survey->OpenLink();
  ASSERT_EQ(engine::Browser::Opened().size(), 1u);
  EXPECT_EQ(engine::Browser::Opened()[0],
            "https://survey.pemberlin.com/orbilune?playerid=" + AnalyticsUserIdHelper::GetUserId());
  EXPECT_EQ(economy->GetCoins(), coins + 200);  // credited at once, with the done mark
  survey->OpenLink();                           // a second tap
  StepSeconds(0.5);
  EXPECT_FALSE(survey->popUp->activeSelf());
  EXPECT_EQ(economy->GetCoins(), coins + 200);
  EXPECT_EQ(engine::Browser::Opened().size(), 1u);
  Restart();
  Boot();
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  survey = nullptr;
  // Level and country both pass the gate here, so only the saved done mark can keep the survey
  // hidden.
  EXPECT_FALSE(MenuStart(300, "US"));
  EXPECT_EQ(economy->GetCoins(), coins + 200);
}

TEST_F(SurveyTest, OnlyAnHttpsAddressIsOpened) {
  Survey::SurveyAddress = "http://survey.pemberlin.com/orbilune";
  ASSERT_TRUE(MenuStart(100, "US"));
  const int coins = economy->GetCoins();
  survey->OpenLink();
  EXPECT_TRUE(engine::Browser::Opened().empty());
  EXPECT_EQ(economy->GetCoins(), coins);
  // A refused address must not use up the survey: no coins and no done mark.
  EXPECT_EQ(Prefs::GetInt(Survey::kSurveyDone, 0), 0);
}
