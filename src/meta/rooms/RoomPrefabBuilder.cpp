/*
 * Builds a room's object tree from its template, from the top down: root, tasks, parts, looks. The
 * child order matters, since a task groups looks by their index under each part. Carry-over pieces
 * and a hidden finish effect follow under the same root, and the room component is added once all
 * of them exist.
 */
#include "meta/rooms/RoomPrefabBuilder.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/present/anim/Animator.h"
#include "engine/present/anim/SpriteRenderer.h"
#include "meta/rooms/CarryOverAsset.h"
#include "meta/rooms/RRRoom.h"
#include "meta/rooms/RRTask.h"

RRRoom* RoomPrefabBuilder::Create(const RoomSOS& room, const RoomSOS::Prefab& prefab, engine::GameObject* parent) {
  engine::GameObject* root = engine::GameObject::Create("Room" + std::to_string(room.RoomId), parent);
  for (const RoomSOS::TaskPrefab& def : prefab.tasks) {
    engine::GameObject* taskObject = engine::GameObject::Create("Task" + std::to_string(def.taskID), root);
    // The templates carry no art positions yet: the tasks stand on a grid across the room.
    const int place = def.taskID - 1;
    // Columns run -1, 0, 1 and rows go downward from 1.5 steps up. Task 5 has place 4, so column 4
    // % 3 - 1 = 0 and row 4 / 3 = 1, which puts it at (0, 1.5). Twelve tasks fill four rows, from
    // y 4.5 to -4.5.
    taskObject->transform().SetLocalPosition(
        {kGridStep.x * static_cast<float>(place % kGridColumns - 1),
         kGridStep.y * (1.5f - static_cast<float>(place / kGridColumns)), 0});
    for (int p = 0; p < def.parts; ++p) {
      engine::GameObject* part = engine::GameObject::Create("Part" + std::to_string(p), taskObject);
      // The bound is inclusive because look 0 is the bare one: two option pictures make Look0 to
      // Look2, and look k uses picture k - 1.
      for (size_t k = 0; k <= def.optionSprites.size(); ++k) {
        engine::GameObject* look = engine::GameObject::Create("Look" + std::to_string(k), part);
        look->AddComponent<engine::SpriteRenderer>(k == 0 ? std::string(kBareLookSprite) : def.optionSprites[k - 1]);
      }
    }
    // Only furniture is switched by animator triggers; a surface fades through its shader value
    // and gets no animator.
    if (def.isObject) taskObject->AddComponent<engine::Animator>();
    // Added last: the task fills its look groups from its children when it is enabled.
    auto* task = taskObject->AddComponent<RRTask>();
    task->taskID = def.taskID;
    task->taskGroup = def.taskGroup;
    task->taskName = def.taskName;
    task->taskPrice = def.taskPrice;
    task->optionSprites = def.optionSprites;
    task->isObject = def.isObject;
  }
  for (size_t c = 0; c < prefab.carryOvers.size(); ++c) {
    const RoomSOS::CarryOverPrefab& def = prefab.carryOvers[c];
    engine::GameObject* holder = engine::GameObject::Create("CarryOver" + std::to_string(c + 1), root);
    std::vector<engine::GameObject*> looks;
    // Looks without a picture fall back to the bare sprite, so the list always gets kLooks
    // objects. The indexes 0 to 3 below need kLooks to be at least 4.
    for (size_t k = 0; k < CarryOverAsset::kLooks; ++k) {
      engine::GameObject* look = engine::GameObject::Create("Look" + std::to_string(k), holder);
      look->AddComponent<engine::SpriteRenderer>(k < def.looks.size() ? def.looks[k] : std::string(kBareLookSprite));
      looks.push_back(look);
    }
    auto* carry = holder->AddComponent<CarryOverAsset>();
    carry->defaultOption = looks[0];
    carry->option1 = looks[1];
    carry->option2 = looks[2];
    carry->option3 = looks[3];
    carry->sourceRoom = def.sourceRoom;
    carry->sourceTaskID = def.sourceTaskID;
    carry->themed = def.themed;
  }
  engine::GameObject* eff = engine::GameObject::Create("FinishedEffect", root);
  eff->SetActive(false);
  auto* component = root->AddComponent<RRRoom>();
  component->twoChoices = prefab.twoChoices;
  component->singleChoice = prefab.singleChoice;
  component->eff = eff;
  return component;
}
