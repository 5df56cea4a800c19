/*
 * Tests the gate that holds back a game start while the device is offline. TryStartGame() either
 * runs the given callback at once or keeps it, shows a pop-up and tracks one event; kept starts
 * run when the network is back. The gate can block only after it has been created, stepped and
 * told that the SDK has finished initialising. Network state, A/B configs and the installed SDK
 * are reached through static calls, so the tests set them up anew before relying on them.
 */
#include <gtest/gtest.h>

#include "data/PlaneModeController.h"
#include "data/ABTestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Network.h"
#include "engine/sdk/FakePublisherSdk.h"
#include "support/EngineTest.h"

namespace {

using engine::Network;
using engine::NetworkReachability;

class PlaneModeControllerTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ABTestManager::ResetConfigs();
    sdk = engine::PublisherSdk::Install(std::make_unique<engine::FakePublisherSdk>());
  }
  void TearDown() override {
    // The configs are static, so they are reset at both ends of a test to keep a changed flag from
    // reaching the next one.
    ABTestManager::ResetConfigs();
    EngineTest::TearDown();
  }
  PlaneModeController* MakeGate() {
    auto* gate = engine::GameObject::Create("PlaneMode")->AddComponent<PlaneModeController>();
    // Gives the new component one frame before a test calls into it.
    Step();
    return gate;
  }
  // Install() takes the ownership; this plain pointer is for inspection and must be renewed
  // whenever another fake is installed.
  engine::FakePublisherSdk* sdk = nullptr;
};

TEST_F(PlaneModeControllerTest, OfflineGateCases) {
  // The count is raised before it is compared, and reaching the limit already blocks. One stored
  // game becomes 2, below the 3 allowed, so the game starts; none stored becomes 1, which with one
  // allowed is refused.
  struct Row {
    const char* name;
    bool gateInScene;
    bool sdkStarted;  // OnNimbrelInitFinished has run
    bool planeModeFlag;
    const char* remoteConfig;  // null: built-in defaults
    int storedGamesBefore;     // the start adds one
    bool online;
    bool starts;
  } rows[] = {
      {"no gate in the scene", false, false, true, nullptr, 5, false, true},
      {"before the SDK has started", true, false, true, nullptr, 5, false, true},
      {"flag off: starts at once, also offline", true, true, false, nullptr, 5, false, true},
      {"online", true, true, true, nullptr, 5, true, true},
      {"within the allowed games", true, true, true, R"({"AllowedGames":3})", 1, false, true},
      {"remote switch off", true, true, true, R"({"PlaneModeEnabled":false})", 5, false, true},
      {"first game offline, one allowed", true, true, true, nullptr, 0, false, false},
      {"offline beyond the allowed games", true, true, true, nullptr, 5, false, false},
      {"malformed remote settings keep the defaults", true, true, true, R"({"AllowedGames":"x"})", 5, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The restart precedes all the set-up, so what follows belongs to the run in which the gate is
    // created.
    Restart();
    sdk = engine::PublisherSdk::Install(std::make_unique<engine::FakePublisherSdk>());
    ABTestManager::MontizationTweaks.PlaneMode = row.planeModeFlag;
    sdk->storedGameCount = row.storedGamesBefore;
    if (row.remoteConfig) sdk->remoteConfigs["PlaneModeConfig"] = row.remoteConfig;
    Network::SetReachability(row.online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                        : NetworkReachability::NotReachable);
    PlaneModeController* gate = row.gateInScene ? MakeGate() : nullptr;
    if (gate && row.sdkStarted) gate->OnNimbrelInitFinished();
    Step();
    int started = 0;
    PlaneModeController::TryStartGame([&] { ++started; });
    EXPECT_EQ(started, row.starts ? 1 : 0);
    PlaneModeController* live = PlaneModeController::Instance();
    // Without a gate Instance() may be null; the expression is then false, which fits a row that
    // starts.
    EXPECT_EQ(live && live->IsPopupShown(), !row.starts);
    EXPECT_EQ(sdk->CountOf("TrackCustomEvent"), row.starts ? 0 : 1);
    // Counting depends on the gate, the SDK and the flag, not on the outcome: the online row and
    // the one switched off remotely also add a game.
    if (gate && row.sdkStarted && row.planeModeFlag) {
      EXPECT_EQ(sdk->storedGameCount, row.storedGamesBefore + 1);
    } else {
      EXPECT_EQ(sdk->storedGameCount, row.storedGamesBefore);
    }
  }
}

TEST_F(PlaneModeControllerTest, APendingStartRunsWhenTheDeviceIsBackOnline) {
  Network::SetReachability(NetworkReachability::NotReachable);
  sdk->storedGameCount = 3;
  PlaneModeController* gate = MakeGate();
  gate->OnNimbrelInitFinished();
  int started = 0;
  PlaneModeController::TryStartGame([&] { ++started; });
  // Adding 1 and 10 makes the later total of 11 possible only if each kept start ran once.
  PlaneModeController::TryStartGame([&] { started += 10; });
  EXPECT_EQ(started, 0);
  EXPECT_EQ(PlaneModeController::PendingStarts(), 2);
  EXPECT_EQ(sdk->CountOf("TrackCustomEvent"), 1);  // one pop-up for both
  EXPECT_EQ(sdk->CallsTo("TrackCustomEvent")[0].args["name"], "offline_mode_popup");
  ASSERT_TRUE(gate->popup);
  EXPECT_TRUE(gate->popup->activeSelf());

  // A retry without a network must neither run nor drop the kept starts, and nor must the
  // automatic checks of the next five seconds.
  gate->TryAgain();  // still offline
  StepSeconds(5);
  EXPECT_EQ(started, 0);

  Network::SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  // Nobody calls TryAgain() this time, so the gate has to notice the network by itself within 1.1
  // s.
  StepSeconds(1.1);  // the automatic re-check
  EXPECT_EQ(started, 11);
  EXPECT_FALSE(gate->IsPopupShown());
  EXPECT_FALSE(gate->popup->activeSelf());
  EXPECT_EQ(PlaneModeController::PendingStarts(), 0);
}

}  // namespace
