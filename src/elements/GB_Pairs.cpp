/*
 * Handles the sheep pieces: their colour during a link, the markers shown while one is drawn, and
 * the burst at the end of a turn. A Pairs component on the piece keeps the colour to return to and
 * the connected flag. The phase marks the touching sheep before the first one starts to swell, and
 * the bursts, which run later from a tween, read those marks to spare mates. The marker pool is
 * filled shortly after Start, then reused at each link change.
 */
#include "elements/GB_Pairs.h"

#include <algorithm>

#include "board/BallManager.h"
#include "board/BoardArt.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "core/FMODAudioManager.h"
#include "elements/Pairs.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Tweens.h"

Pairs* GB_Pairs::SheepOf(BallManager* piece) {
  if (!piece) return nullptr;
  Pairs* sheep = piece->GetComponent<Pairs>();
  if (!sheep) {
    sheep = piece->gameObject()->AddComponent<Pairs>();
    // The colour is read once, when the component is made, so the component has to exist before
    // the piece takes a link's colour; InitializeBall sees to that.
    sheep->originalColor = piece->GetBallColor();
    sheep->anim = piece->GetComponent<engine::Animator>();
    if (!sheep->anim) sheep->anim = piece->gameObject()->AddComponent<engine::Animator>();
  }
  return sheep;
}

void GB_Pairs::InitializeBall(BallManager* piece, bool /*isStart*/) { SheepOf(piece); }

void GB_Pairs::OnSelected(BallManager* piece, BallManager* first) {
  GameBoardLayers* layers = GB ? GB->GBLayer() : nullptr;
  if (!first || first->CurBallColor == PlayerColor::Original) {
    if (!layers) return;
    layers->SheepWaitsForColour(piece);
  } else {
    piece->TakeColorOf(*first);
  }
}

void GB_Pairs::OnUnselected(BallManager* piece) {
  if (Pairs* sheep = SheepOf(piece)) sheep->ResetColor();
}

// A settled hit leaves the colour as it is, and a null piece is ignored.
void GB_Pairs::OnHitFeedback(BallManager* piece, bool settled) {
  if (Pairs* sheep = piece && !settled ? SheepOf(piece) : nullptr) sheep->ResetColor();
}

bool GB_Pairs::RunPhase(int /*index*/, int /*version*/) { return BlastAllConnectedPairs(); }

void GB_Pairs::Start() {
  engine::Scheduler::After(kPreviewDelay, [this] { InitializePairsPreviewList(); }, this);
}

bool GB_Pairs::BlastAllConnectedPairs() {
  if (!GB) {
    engine::Log::Warning("Sheep phase: no board");
    return NothingToDo(0);
  }
  std::vector<engine::Ref<BallManager>> paired;
  // Adds a sheep once, however many neighbours report it, and flags it as connected. With sheep at
  // (2,3), (3,3) and (3,4), the first adds itself and (3,3), and (3,3) then brings in (3,4): three
  // entries.
  auto add = [&paired](BallManager* sheep) {
    if (std::find(paired.begin(), paired.end(), engine::Ref<BallManager>(sheep)) != paired.end()) return;
    paired.emplace_back(sheep);
    if (Pairs* p = SheepOf(sheep)) p->connected = true;
  };
  for (int x = 0; x < GB->GridXSize(); ++x) {
    for (int z = 0; z < GB->GridZSize(); ++z) {
      BallManager* sheep = GB->BallMgrsArr().Read(x, z).Get();
      if (!sheep || sheep->CurBallType != PlayerType::Sheep) continue;
      for (BallManager* n : GB->GetFourNaighbours(x, z)) {
        if (!n || n->CurBallType != PlayerType::Sheep) continue;
        add(sheep);
        add(n);
      }
    }
  }
  // Starts after the scan has flagged the whole set, so no burst can take a mate for an ordinary
  // neighbour.
  for (const engine::Ref<BallManager>& sheep : paired) {
    if (sheep) BlastPair(sheep.Get());
  }
  // The 1.2 s run from the start of the phase, so the burst at 0.5 s leaves 0.7 s before the phase
  // is done.
  return Finish(!paired.empty(), 0, kPhaseTime);
}

void GB_Pairs::BlastPair(BallManager* ball) {
  if (!ball || ball->willBeBlast || !GB) return;
  if (Pairs* sheep = SheepOf(ball)) sheep->DoConnectAnim();
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlaySheepEvent();
  engine::Ref<BallManager> ref = ball;
  // The callback runs half a second later, so it holds refs to the piece and the board and tests
  // them again before use.
  engine::Ref<GameBoardManager> board = GB;
  engine::Tweens::Scale(ball->transform(), 1.5f, kSwellTime)->OnComplete([ref, board] {
    if (!ref || !board || !board->Blast()) return;
    if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayBombPopEvent();
    // Victims are gathered before the first is damaged, so the damage cannot change the neighbour
    // list while it is being read.
    std::vector<engine::Ref<BallManager>> hit;
    for (BallManager* n : board->GetEightNaighbours(ref.Get())) {
      if (!n || n->willBeBlast || n->CurBallType == PlayerType::Wall) continue;
      const Pairs* mate = n->CurBallType == PlayerType::Sheep ? n->GetComponent<Pairs>() : nullptr;
      // The flag does not tell chains apart: a connected sheep of another chain touching at a
      // corner is spared too, while a lone sheep at a corner is hit.
      if (mate && mate->connected) continue;
      hit.emplace_back(n);
    }
    for (const engine::Ref<BallManager>& n : hit) {
      if (n && board->Blast()) board->Blast()->DamageBall(n.Get(), 0, false, 1);
    }
    // The sheep goes last and is tested again, since damaging its neighbours may already have
    // removed it.
    if (ref && board->Blast()) board->Blast()->DamageBall(ref.Get(), 0, false, 1);
  });
}

void GB_Pairs::InitializePairsPreviewList() {
  const LevelInfo* level = GB ? GB->Level() : nullptr;
  int n = level ? level->maxPairsOnBoard : 0;
  // The larger number wins: a level limit of 2 with 5 sheep on the board gives 5 markers.
  if (GB) n = std::max(n, GB->GetTypeCounterOnBoard(PlayerType::Sheep));
  for (int i = 0; i < n; ++i) {
    engine::GameObject* marker = engine::Objects::HasTemplate(pairsPreview)
                                     ? engine::Objects::Instantiate(pairsPreview, gameObject())
                                     : nullptr;
    if (!marker) {
      marker = engine::GameObject::Create("PairsPreview", gameObject());
      BoardArt::Add(marker, {"sheep_marker_ring", engine::Color::White(), BoardArt::kPieceOrder + 3, 0.8f});
    }
    marker->SetActive(false);
    pairsPreviewList.emplace_back(marker);
  }
}

bool GB_Pairs::MaySpawnAt(int x, int z) const {
  return !GB || !GB->HasFourNeighbourOfKind(x, z, PlayerType::Sheep);
}

void GB_Pairs::OnLinkChanged(const std::vector<engine::Ref<BallManager>>& link) {
  for (auto& marker : pairsPreviewList) {
    if (marker) marker->SetActive(false);
  }
  size_t k = 0;
  for (size_t i = 0; i < link.size(); ++i) {
    const BallManager* piece = link[i].Get();
    if (!piece || piece->CurBallType != PlayerType::Sheep) continue;
    // A sheep that is the link's last piece and its first sheep would get its marker on its own
    // spot, so none is shown.
    bool lastAndFirstSheep = i + 1 == link.size() && k == 0;
    if (!lastAndFirstSheep && k < pairsPreviewList.size() && k < link.size()) {
      // Sheep are placed from the link's end backwards. In a link of 5 with sheep at indexes 0 and
      // 2, the first marker goes to index 4 and the second to index 3.
      const BallManager* spot = link[link.size() - 1 - k].Get();
      if (engine::GameObject* marker = pairsPreviewList[k].Get(); marker && spot) {
        marker->SetActive(true);
        marker->transform().SetPosition(spot->transform().position());
      }
    }
    // Counts sheep, not shown markers, so a sheep without a marker still takes its place in the
    // order.
    ++k;
  }
}

void GB_Pairs::OnLinkPlace(BallManager* piece, int index) {
  if (Pairs* sheep = SheepOf(piece)) sheep->currentLinkIndex = index;
}

void GB_Pairs::OnWalk(BallManager* piece, bool walking) {
  // A walk starts on a sheep made ready for it; its end finds the sheep as it is.
  Pairs* sheep = walking ? SheepOf(piece) : (piece ? piece->GetComponent<Pairs>() : nullptr);
  if (sheep) sheep->SetMovementAnimation(walking);
}

void GB_Pairs::OnColourReset(BallManager* piece) {
  if (Pairs* own = SheepOf(piece)) own->ResetColor();
}
