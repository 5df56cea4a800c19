#pragma once

#include <vector>

#include "board/ColorClearItem.h"
#include "board/FlyingBoom.h"
#include "board/GameBoardBoosters.h"
#include "board/GameBoardEffects.h"
#include "board/RocketItem.h"
#include "engine/core/Objects.h"
#include "engine/util/Random.h"
#include "tests/board/TurnFixture.h"

// A settled board on which power-up pieces are made the way the game makes them.
class PowerUpFixture : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    engine::Random::InitState(11);
  }

  GameBoardBoosters& boosters() { return *board().GBLayer()->Boosters(); }
  GameBoardEffects& effects() { return *board().GBLayer()->Effects(); }

  // Replaces the piece of (x, z) with a new piece of kind (the old one is dropped at once).
  template <class T>
  T* Make(PlayerType kind, int x, int z) {
    BallManager* old = Piece(x, z);
    engine::GameObject* go = boosters().ReplaceBall(old, kind);
    if (old) engine::Objects::DestroyImmediate(old->gameObject());
    return go ? go->GetComponent<T>() : nullptr;
  }

  // The pieces now on the cells, in the order given.
  std::vector<engine::Ref<BallManager>> Refs(const std::vector<std::pair<int, int>>& cells) {
    std::vector<engine::Ref<BallManager>> refs;
    for (auto [x, z] : cells) refs.push_back(Piece(x, z));
    return refs;
  }

  // Steps until every piece is gone; the time each went (-1 when it stayed).
  std::vector<double> RemovalTimes(const std::vector<engine::Ref<BallManager>>& pieces, double maxSeconds = 5) {
    std::vector<double> when(pieces.size(), -1);
    app().StepUntil(
        [&] {
          bool all = true;
          for (size_t i = 0; i < pieces.size(); ++i) {
            if (when[i] < 0 && !pieces[i]) when[i] = Now();
            all = all && when[i] >= 0;
          }
          return all;
        },
        maxSeconds);
    return when;
  }

  // A removal lands on the first frame end at or after its due time.
  static constexpr double kSlack = 2 * kFrame + 1e-6;
};
