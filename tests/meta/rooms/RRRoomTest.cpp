// A room's scene object: tasks bound to the saved entries, their looks, and the replay.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/RRenData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/present/anim/Animator.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "engine/present/audio/AudioEvents.h"
#include "engine/present/device/Haptics.h"
#include "engine/storage/Prefs.h"
#include "menu/MenuFixture.h"
#include "meta/rooms/CarryOverAsset.h"
#include "meta/rooms/RRRoom.h"
#include "meta/rooms/RRTask.h"
#include "meta/rooms/RoomCatalogue.h"
#include "meta/rooms/RoomPrefabBuilder.h"
#include "meta/rooms/RoomProgress.h"

using Game::Scripts::Data::RRenData;

namespace {

constexpr const char* kWin = "event:/SFX/Win";
constexpr const char* kPlace = "event:/SFX/RoomPlaceObject";
constexpr const char* kTexture = "event:/SFX/RoomChangeTexture";

// Rooms are built from the shipped catalogue and bound to the saved record, so a test sets the
// saved options first and calls Load afterwards.
class RRRoomTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // Vibration has to be on for the pulse counts to mean anything.
    engine::Prefs::SetInt("VIBRATIONS_ON", 1);
    const RoomCatalogue& catalogue = RoomCatalogue::Shipped();
    // Gives the record an entry for each catalogue room; without it Rooms[0] and the entries
    // LoadRoom binds to would not exist.
    RoomProgress::SyncSavedLists(*Record(), catalogue.rooms, catalogue.themedRoom);
  }
  RRenData* Record() { return DataManager::Get<RRenData>(); }
  // Room 1 on stage, bound to its saved entry.
  RRRoom* Load(int roomId = 1) {
    // Main returns null for a number outside the catalogue, so only existing rooms may be asked
    // for.
    const RoomSOS& def = *RoomCatalogue::Shipped().Main(roomId);
    RRRoom* room = RoomPrefabBuilder::Create(def, def.roomPrefab, nullptr);
    room->LoadRoom(def);
    return room;
  }
  // Gives the index of the one look on display, -2 when none shows and -3 when several do. A look
  // counts only if all its parts are active: with curtains, one active part out of two is not
  // enough.
  static int Shown(const RRTask& task) {
    int shown = -2;
    for (size_t k = 0; k < task.options.size(); ++k) {
      bool all = true;
      for (const auto& look : task.options[k]) all = all && look->activeSelf();
      // Once -3 is set it stays, since only -2 can be replaced by an index.
      if (all) shown = shown == -2 ? static_cast<int>(k) : -3;  // -3: more than one look shows
    }
    return shown;
  }
  RRTask* FirstOf(RRRoom* room, bool object) {
    for (const auto& task : room->tasks) {
      if (task->isObject == object) return task.Get();
    }
    return nullptr;
  }
};

TEST_F(RRRoomTest, TasksShowTheirSavedLooksAndLookGroupsSpanEveryPart) {
  // Index 1 is the task with taskID 2, the only one expected to show a bought look; the others are
  // saved as -1 and show look 0.
  Record()->Rooms[0].Tasks[1].Option = 2;
  RRRoom* room = Load();
  ASSERT_EQ(room->tasks.size(), 12u);
  EXPECT_EQ(room->roomID, 0);
  EXPECT_EQ(room->MaxRooms, 30);
  for (const auto& task : room->tasks) {
    ASSERT_EQ(task->options.size(), 4u) << "look 0 and three options";
    EXPECT_EQ(Shown(*task), task->taskID == 2 ? 2 : 0) << task->taskID;
    EXPECT_EQ(task->completed, task->taskID == 2);
  }
  // Curtains are two objects: look k is the k-th child of each.
  for (const auto& task : room->tasks) {
    if (task->taskName == "RRen_Task_Curtains") {
      EXPECT_EQ(task->options[1].size(), 2u);
    }
  }
  RRTask* bought = room->tasks[1].Get();
  // SaveOption writes through to the record the room was bound to, not to a copy inside the task.
  bought->SaveOption(3);
  EXPECT_EQ(Record()->Rooms[0].Tasks[1].Option, 3);
  bought->SetOption(7);
  EXPECT_EQ(Shown(*bought), -2) << "a look with no group hides every group";
}

TEST_F(RRRoomTest, TheReplayChangesATaskEveryQuarterSecondAndEndsWithTheEffect) {
  for (size_t t = 0; t < 12; ++t) Record()->Rooms[0].Tasks[t].Option = 1;
  RRRoom* room = Load();
  // Puts the default looks on display while the saved options stay at 1, which gives the replay
  // something to change.
  room->CleanRoom();
  for (const auto& task : room->tasks) EXPECT_EQ(Shown(*task), 0);
  const int wins = engine::AudioEvents::CountPlayed(kWin);
  room->LoadRoomAnim();
  RRTask* last = room->tasks.back().Get();
  // The tasks follow 0.25 s apart, so 3.2 s falls between the eleventh at 3.0 s and the twelfth at
  // 3.25 s.
  StepSeconds(3.2);
  EXPECT_EQ(Shown(*room->tasks[10]), 1) << "the eleventh task changed at 3.0 s";
  EXPECT_EQ(Shown(*last), 0);
  StepSeconds(0.1);
  // Only "not 0" is asked, because a surface in the middle of its swap shows two looks and Shown
  // then gives -3.
  EXPECT_NE(Shown(*last), 0) << "the last task changes at 3.25 s";
  EXPECT_FALSE(room->eff->activeSelf());
  EXPECT_EQ(engine::AudioEvents::CountPlayed(kWin), wins);
  StepSeconds(0.25);
  EXPECT_TRUE(room->eff->activeSelf()) << "the effect at 3.5 s";
  EXPECT_EQ(engine::AudioEvents::CountPlayed(kWin), wins + 1);
  StepSeconds(0.5);
  for (const auto& task : room->tasks) EXPECT_EQ(Shown(*task), 1);
}

TEST_F(RRRoomTest, TheSameLookAgainOnlyReshowsIt) {
  RRRoom* room = Load();
  RRTask* object = FirstOf(room, true);
  RRTask* surface = FirstOf(room, false);
  ASSERT_TRUE(object && surface);
  const int places = engine::AudioEvents::CountPlayed(kPlace);
  const int textures = engine::AudioEvents::CountPlayed(kTexture);

  object->SetOption(2);
  // Counted after SetOption, so that only what SetObjectOption adds is measured.
  const size_t triggers = object->animator->triggersReceived().size();
  const int pulses = engine::Haptics::PulseCount();
  // The arguments are the new look, the previous look and the duration. Equal looks mean there is
  // nothing to place: no trigger, sound or pulse for an object.
  object->SetObjectOption(2, 2, 1.5f);
  EXPECT_EQ(Shown(*object), 2);
  EXPECT_EQ(object->animator->triggersReceived().size(), triggers);
  EXPECT_EQ(engine::AudioEvents::CountPlayed(kPlace), places);
  EXPECT_EQ(engine::Haptics::PulseCount(), pulses);

  // A bought look is placed with its trigger, a sound and a pulse.
  object->SetObjectOption(1, 0, 1.5f);
  EXPECT_EQ(Shown(*object), 1);
  EXPECT_EQ(object->animator->triggersReceived().back(), "spawnanim");
  EXPECT_EQ(engine::AudioEvents::CountPlayed(kPlace), places + 1);
  object->SetObjectOption(3, 1, 1.5f);
  // The previous look picks the trigger: from 0 the piece spawns, from an already bought look 1 it
  // switches.
  EXPECT_EQ(object->animator->triggersReceived().back(), "switchanim");

  // A surface swap in progress is stopped by the same look again, with one pulse.
  surface->SetObjectOption(2, 0, 1.5f);
  EXPECT_EQ(engine::AudioEvents::CountPlayed(kTexture), textures + 1);
  Step();
  EXPECT_EQ(Shown(*surface), -3) << "old and new look both show while the new one is revealed";
  const int before = engine::Haptics::PulseCount();
  // Unlike an object, a surface answers the repeated look with a pulse, and its running swap is
  // stopped.
  surface->SetObjectOption(2, 2, 1.5f);
  EXPECT_EQ(engine::Haptics::PulseCount(), before + 1);
  EXPECT_EQ(engine::AudioEvents::CountPlayed(kTexture), textures + 1);
  // Longer than the swap's 1.5 s, so a swap still running would have hidden the old look by now.
  StepSeconds(2);
  EXPECT_EQ(Shown(*surface), -3) << "the stopped swap never finishes";
}

TEST_F(RRRoomTest, ASurfaceLookIsRevealedThroughItsShaderValue) {
  RRRoom* room = Load();
  RRTask* surface = FirstOf(room, false);
  ASSERT_NE(surface, nullptr);
  // A previous look of -1, the saved value of an unbought task, is handled as look 0: that is the
  // one moved behind below.
  surface->SetObjectOption(1, -1, 1.5f);
  auto* renderer = surface->options[1][0]->GetComponent<engine::SpriteRenderer>();
  Step();
  // One frame into the reveal the value is still near its start; after 1.6 s, past the 1.5 s
  // duration, it must rest at exactly 1.
  EXPECT_LT(renderer->propertyBlock().GetFloat(RRTask::kVisibilityOffset), 0.2f);
  EXPECT_LT(surface->options[1][0]->transform().localPosition().z, 0) << "the new look in front";
  EXPECT_GT(surface->options[0][0]->transform().localPosition().z, 0) << "the old look behind";
  StepSeconds(1.6);
  EXPECT_FLOAT_EQ(renderer->propertyBlock().GetFloat(RRTask::kVisibilityOffset), 1.0f);
  EXPECT_EQ(Shown(*surface), 1);
}

TEST_F(RRRoomTest, ACarriedOverPieceShowsTheLookChosenInTheEarlierRoom) {
  struct Case {
    int option;  // of task 1 in room 1
    int look;    // 0 default, else option1..3
  } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    // Saved before room 2 is loaded, because the carried-over piece takes its look from room 1's
    // entry. Both -1 and 0 lead to the default look.
    Record()->Rooms[0].Tasks[0].Option = c.option;
    RRRoom* room = Load(2);
    CarryOverAsset* carry = room->gameObject()->GetComponentInChildren<CarryOverAsset>();
    ASSERT_NE(carry, nullptr) << "the living room keeps the hallway's lamp";
    EXPECT_EQ(carry->sourceRoom, 1);
    EXPECT_EQ(carry->sourceTaskID, 1);
    Step(1);
    // LookFor takes -1 for the default look, so k = 0 is translated. Comparing all four looks also
    // proves that the other three are hidden.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(carry->LookFor(k == 0 ? -1 : k)->activeSelf(), k == c.look) << k;
    // The step lets the destruction take effect before the next case builds its own room.
    engine::Objects::Destroy(room->gameObject());
    Step(1);
  }
}

}  // namespace
