/*
 * Shows one look of a room task and keeps its choice in the saved record. OnEnable sorts the child
 * objects into look groups, which must exist before LoadTask or SetObjectOption can show anything.
 * SetObjectOption then takes one of two paths: an object changes at once and plays an animator
 * trigger, while a surface reveals the new look over the old one in Swap. The swap_ and seq
 * handles track the running change, so a new one can end it first.
 */
#include "meta/rooms/RRTask.h"

#include "core/FMODAudioManager.h"
#include "core/UtilsVibrate.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/RRenData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/present/anim/Animator.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "engine/present/tween/Tweens.h"

using Game::Scripts::Data::RoomData;
using Game::Scripts::Data::RRenData;
using Game::Scripts::Data::TaskData;

void RRTask::OnEnable() {
  if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
  FillLookGroups();
}

void RRTask::FillLookGroups() {
  // Rebuilt on each enable, so the old groups are dropped first. Group k collects child k of every
  // part: with parts of four and three looks, group 3 holds a single object.
  options.clear();
  for (engine::Transform* part : transform().children()) {
    const auto& looks = part->children();
    for (size_t k = 0; k < looks.size(); ++k) {
      if (options.size() <= k) options.resize(k + 1);
      options[k].emplace_back(looks[k]->gameObject());
    }
  }
}

void RRTask::LoadTask(bool themed, int roomIndex) {
  // Both values are stored first because taskData uses them to find the entry.
  themed_ = themed;
  roomIndex_ = roomIndex;
  const TaskData* data = taskData();
  if (!data) {
    engine::Log::Error("[Rooms] task " + std::to_string(taskID) + " of room " + std::to_string(roomIndex + 1) +
                       " has no saved entry; shown unbought");
    SetObjectOption(0, -1, 0);
    return;
  }
  completed = data->Option != -1;
  // An unbought task shows look 0. Passing -1 as the current look keeps a surface from being
  // skipped as unchanged, and a timer of 0 applies the look without an animation.
  SetObjectOption(data->Option == -1 ? 0 : data->Option, -1, 0);
}

// Looks the entry up afresh on each call, so no pointer into the record's lists is held between
// calls. Gives null when the record, the room or the task is missing.
TaskData* RRTask::taskData() const {
  RRenData* record = DataManager::Get<RRenData>();
  if (!record || roomIndex_ < 0 || taskID < 1) return nullptr;
  std::vector<RoomData>& list = themed_ ? record->ThemedRooms_2 : record->Rooms;
  if (static_cast<size_t>(roomIndex_) >= list.size()) return nullptr;
  std::vector<TaskData>& tasks = list[static_cast<size_t>(roomIndex_)].Tasks;
  if (static_cast<size_t>(taskID) > tasks.size()) return nullptr;
  return &tasks[static_cast<size_t>(taskID - 1)];
}

void RRTask::SaveOption(int op) {
  // Set even when there is no entry to write, so the task counts as done for as long as this
  // component lives.
  completed = true;
  TaskData* data = taskData();
  if (!data) {
    engine::Log::Error("[Rooms] task " + std::to_string(taskID) + " bought with no saved entry to keep it");
    return;
  }
  data->Option = op;
}

// Ends a running change first, or a waiting Swap would later put its own look back. A number
// without a group, such as -1, hides every look.
void RRTask::SetOption(int option) {
  StopSwap();
  KillSequence();
  for (size_t k = 0; k < options.size(); ++k) {
    for (const auto& look : options[k]) {
      if (look) look->SetActive(static_cast<int>(k) == option);
    }
  }
}

void RRTask::KillSequence() {
  if (seq) seq->Kill(true);
  // Cleared so that the next reveal makes a new sequence instead of joining the ended one.
  seq.reset();
}

void RRTask::StopSwap() {
  if (swap_) StopCoroutine(swap_);
  swap_ = {};
}

void RRTask::PlayAnimation(int type) {
  // Any type other than 0 or 1 plays the confirm animation.
  PlayAnimation(type == 0 ? "spawnanim" : type == 1 ? "switchanim" : "confirmanim");
}

void RRTask::PlayAnimation(std::string_view trigger) {
  if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
  if (!animator) {
    engine::Log::Warning("[Rooms] task " + std::to_string(taskID) + " has no animator for " + std::string(trigger));
    return;
  }
  animator->SetTrigger(trigger);
}

// Moves from one look to another, with -1 standing for unbought. A timer of 0 shows the look
// without sound or animation; for a surface, a positive one is also how long both looks stay
// visible.
void RRTask::SetObjectOption(int newOptionId, int currentOptionId, float timer) {
  const bool lessVibrate = ABTestManager::GlobalConfig.LessVibrate;
  FMODAudioManager* audio = FMODAudioManager::Instance();
  if (isObject) {
    // The look is applied before the trigger, and also when both ids are equal, so an object ends
    // up on the right look in each case.
    SetOption(newOptionId);
    if (currentOptionId == newOptionId || timer == 0) return;
    // Coming from an unbought or bare look the object spawns; between two chosen looks it
    // switches.
    PlayAnimation(currentOptionId == 0 || currentOptionId == -1 ? "spawnanim" : "switchanim");
    if (timer > 0 && audio) audio->PlayRoomPlaceObjectEvent();
    if (!lessVibrate) UtilsVibrate::Vibrate(HapticTypes::LightImpact);
    return;
  }
  if (newOptionId != currentOptionId && timer > 0 && audio) audio->PlayRoomChangeTextureEvent();
  KillSequence();
  seq = engine::Tweens::NewSequence();
  UtilsVibrate::Vibrate(lessVibrate ? HapticTypes::LightImpact : HapticTypes::MediumImpact);
  StopSwap();
  if (currentOptionId == newOptionId) return;
  // Unbought and bare share look 0. A call with new 0 and current -1 passes the equality test
  // above and still sets look 0.
  const int current = currentOptionId == -1 ? 0 : currentOptionId;
  const int next = newOptionId == -1 ? 0 : newOptionId;
  if (timer != 0) {
    swap_ = StartCoroutine(Swap(current, next, timer));
  } else {
    SetOption(next);
  }
}

// Keeps the old look visible under the new one while that is revealed, then hides it after the
// timer. Only the handle in swap_ lets a later change stop the wait.
engine::Routine RRTask::Swap(int current, int next, float timer) {
  for (size_t k = 0; k < options.size(); ++k) {
    const int look = static_cast<int>(k);
    for (const auto& object : options[k]) {
      if (!object) continue;
      object->SetActive(look == current || look == next);
      if (look == next) {
        // The two looks go to opposite sides in depth so that they do not share a plane. This also
        // sets x and y to 0, so a surface look has to be laid out around its part's origin.
        object->transform().SetLocalPosition({0, 0, -kDepthStep});
        PlayNonObjectShaderAnimation(object.Get());
      } else if (look == current) {
        object->transform().SetLocalPosition({0, 0, kDepthStep});
      }
    }
  }
  co_await engine::WaitForSeconds{timer};
  // The wait is over, so the handle is dropped and a later StopSwap has nothing to stop.
  swap_ = {};
  for (size_t k = 0; k < options.size(); ++k) {
    for (const auto& object : options[k]) {
      if (object) object->SetActive(static_cast<int>(k) == next);
    }
  }
}

void RRTask::PlayNonObjectShaderAnimation(engine::GameObject* object) {
  engine::Ref<engine::SpriteRenderer> renderer = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!renderer) {
    engine::Log::Warning("[Rooms] task " + std::to_string(taskID) + ": a surface look without a sprite to reveal");
    return;
  }
  engine::Material block = renderer->propertyBlock();
  // Set to 0 straight away so that the new look starts hidden, whenever the tween takes its first
  // step.
  block.SetFloat(kVisibilityOffset, 0);
  renderer->SetPropertyBlock(block);
  if (!seq) seq = engine::Tweens::NewSequence();
  // Joined tweens run side by side, so a look made of several parts is revealed as one. The
  // function keeps its own reference to the renderer and tests it at each step, since the sprite
  // may go away meanwhile. Reading the block again each time keeps its other properties.
  seq->Join(engine::Tweens::Float(0, 1, kRevealSeconds, [renderer](float value) {
    if (!renderer) return;
    engine::Material shown = renderer->propertyBlock();
    shown.SetFloat(kVisibilityOffset, value);
    renderer->SetPropertyBlock(shown);
  }));
}
