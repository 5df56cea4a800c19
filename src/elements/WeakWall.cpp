/*
 * Builds a tube's rim and its three hit-point looks, then shows the one that fits hp. Awake
 * creates just what is missing, and ShowHp has to run again after hp changes.
 */
#include "elements/WeakWall.h"

#include <string>
#include <utility>

#include "board/BoardArt.h"
#include "elements/MarkLook.h"

void WeakWall::Awake() {
  // The glass rim sets a tube apart from the round pieces, blue ones above all.
  if (!gameObject()->transform().Find("Rim")) {
    MarkLook::Add(gameObject(), "Rim", {"tube_glass_ring", kGlass, BoardArt::kPieceOrder + 1, kRimScale}, {});
  }
  int marks = kHp;
  for (auto [look, name] : {std::pair{&hp3Image, "hp3"}, std::pair{&hp2Image, "hp2"}, std::pair{&hp1Image, "hp1"}}) {
    if (!*look) {
      engine::GameObject* go = engine::GameObject::Create(name, gameObject());
      // One mark per hit point left.
      for (int i = 0; i < marks; ++i) {
        MarkLook::Add(go, "mark" + std::to_string(i), {"tube_hp_square", kGlass, BoardArt::kPieceOrder + 2, kMarkScale},
                      MarkLook::RowSpot(i, marks, kMarkSpacing, kMarkZ));
      }
      go->SetActive(false);
      *look = go;
    }
    // Counts down for a look that was already set too, so hp2 gets two marks whether or not hp3
    // was built here.
    --marks;
  }
  ShowHp();
}

void WeakWall::ShowHp() {
  for (auto* look : {&hp3Image, &hp2Image, &hp1Image}) {
    if (*look) (*look)->SetActive(false);
  }
  // Values above 3 share the hp3 look, and those below 1 the hp1 look.
  engine::Ref<engine::GameObject>& shown = hp >= 3 ? hp3Image : hp == 2 ? hp2Image : hp1Image;
  if (shown) shown->SetActive(true);
}
