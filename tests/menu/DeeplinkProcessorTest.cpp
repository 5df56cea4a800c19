/*
 * Checks which deep links the processor takes, and when. Taken links are recorded in four static
 * flags, in the order promotion0, promotion1, promotion2 and roomrenovation, which outlive the
 * processors and scene changes. A link can arrive as the launch address read when a processor
 * starts, as an activation while the app runs, or by a direct call to the handler. A processor in
 * a level ignores links, and one in the menu takes them.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/present/device/DeepLinks.h"
#include "menu/DeeplinkProcessor.h"

using engine::DeepLinks;
using engine::GameObject;

namespace {

class DeeplinkProcessorTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // The flags are static, so without this a link taken in one test would look already taken in
    // the next.
    DeeplinkProcessor::ResetConsumed();  // a new process
    StoreLives(5);
  }
  void TearDown() override {
    DeeplinkProcessor::ResetConsumed();
    MenuFixture::TearDown();
  }
  static std::array<bool, 4> Consumed() { return DeeplinkProcessor::LinkConsumed; }
  // A processor as a scene would hold it.
  static DeeplinkProcessor* Make(bool inLevel, bool withRoomLoader) {
    GameObject* go = GameObject::Create("DeeplinkProcessor");
    // The object is inactive while its fields are filled, so the processor starts with its scene
    // kind and room loader already known; it may read the launch address as soon as it is
    // activated.
    go->SetActive(false);
    auto* processor = go->AddComponent<DeeplinkProcessor>();
    processor->IsGameScene = inLevel;
    if (withRoomLoader) processor->RoomLoader = GameObject::Create("RoomLoader");
    go->SetActive(true);
    return processor;
  }
};

TEST_F(DeeplinkProcessorTest, TheLaunchLinkIsTakenAtTheFirstMenuStartOnly) {
  DeepLinks::SetLaunchURL("vestadl://promotion1");
  OpenMenu();
  EXPECT_EQ(Consumed(), (std::array<bool, 4>{false, true, false, false}));
  ASSERT_NE(engine::Objects::FindObjectOfType<DeeplinkProcessor>(), nullptr) << "the menu carries a processor";
  // Back from a level: the launch address is read again and stays taken, not taken twice.
  MenuManager::Instance()->GoToGameScene();
  ASSERT_TRUE(app().StepUntil([this] { return InLevel(); }, 3));
  engine::Scenes::LoadAsync(GameScenes::kMenuScene);
  Step(3);
  ASSERT_EQ(engine::Scenes::ActiveName(), GameScenes::kMenuScene);
  EXPECT_EQ(Consumed(), (std::array<bool, 4>{false, true, false, false}));
  int taken = 0;
  // The flags look the same whether a link is taken once or twice, so the log lines are counted to
  // tell the two apart.
  for (const engine::LogEntry& entry : engine::Log::Entries()) taken += entry.message.find("[DeepLink] taken") != std::string::npos;
  EXPECT_EQ(taken, 1) << "the second menu start does not take it again";
}

TEST_F(DeeplinkProcessorTest, ALinkArrivingInALevelIsIgnoredAndTakenLaterInTheMenu) {
  DeeplinkProcessor* level = Make(true, true);
  DeepLinks::Activate("vestadl://promotion2");
  EXPECT_EQ(Consumed(), (std::array<bool, 4>{}));
  engine::Objects::Destroy(level->gameObject());
  // Lets the level's processor be destroyed before the menu's one appears.
  Step();
  // The activation ignored in the level was also stored as the launch address, so the new
  // processor takes it on activation, with no frame stepped.
  DeeplinkProcessor* menu = Make(false, false);
  EXPECT_EQ(Consumed(), (std::array<bool, 4>{false, false, true, false})) << "the launch address now holds it";
  menu->OnDeepLinkActivated("vestadl://promotion0");
  // Flags add up: taking promotion0 leaves promotion2 marked.
  EXPECT_EQ(Consumed(), (std::array<bool, 4>{true, false, true, false}));
}

TEST_F(DeeplinkProcessorTest, OnlyTheExactTextsAreTakenAndTheRoomLinkWaitsForARoomLoader) {
  // Without a room loader even the correctly spelled room link is left untaken, so it can still be
  // taken by the second processor, which has one.
  DeeplinkProcessor* bare = Make(false, false);
  for (const char* text : {"VESTADL://PROMOTION0", "vestadl://promotion0/", "vestadl://promotion3", "",
                           "vestadl://roomrenovation"}) {
    bare->OnDeepLinkActivated(text);
  }
  EXPECT_EQ(Consumed(), (std::array<bool, 4>{})) << "capitals, slashes and unknown links are ignored";
  DeeplinkProcessor* rooms = Make(false, true);
  rooms->OnDeepLinkActivated("vestadl://roomrenovation");
  EXPECT_EQ(Consumed(), (std::array<bool, 4>{false, false, false, true}));
}

}  // namespace
