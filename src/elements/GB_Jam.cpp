/*
 * Runs shelves of coloured jars that matching links empty. After the build the jam pieces are
 * joined into blocks, and the main piece of a block holds the jars and the cooldown for the whole
 * shelf. Hits and neighbouring removals both go through GiveJam, which finds that main, picks a
 * slot and lowers the goal. Taking the shelf away is left to the end-of-turn phase.
 */
#include "elements/GB_Jam.h"

#include <algorithm>
#include <vector>

#include "board/BallManager.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardManager.h"
#include "core/FMODAudioManager.h"
#include "core/UtilsVibrate.h"
#include "elements/Jam.h"
#include "elements/PieceGroups.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Random.h"
#include "board/BoardGoals.h"

void GB_Jam::InitializeBall(BallManager* piece, bool /*isStart*/) { PieceGroups::Cell<Jam>(piece); }

void GB_Jam::OnBoardBuilt() { InitializeJamOnBoard(); }

void GB_Jam::OnHit(BallManager* piece, const ElementHit& /*hit*/) { GiveJam(piece, PlayerColor::Original, true); }

void GB_Jam::OnNeighbourRemoved(BallManager* neighbour, BallManager* source) {
  // Either the board is clearing a link right now or the source itself carries the link mark.
  // Other removals beside a shelf take nothing.
  bool fromLink = (GB && GB->Blast() && GB->Blast()->Link().linkDestruction) || (source && source->hexaLinked);
  if (fromLink) GiveJam(neighbour, source ? source->CurBallColor : PlayerColor::Original, false);
}

bool GB_Jam::RunPhase(int /*index*/, int /*version*/) { return DestroyAllEmptyJams(); }

void GB_Jam::InitializeJamOnBoard() {
  if (!GB) {
    engine::Log::Warning("Jam shelves: no board");
    return;
  }
  const LevelInfo* level = BoardGoals::CurrentLevel();
  const std::vector<PlayerType> none;
  // Without a current level the list is empty: no jar is coloured here, yet the shelves are still
  // joined and counted.
  const std::vector<PlayerType>& colors = level ? level->AvailableColors : none;
  bool colorBlind = engine::Prefs::GetInt("COLORBLIND_ON", 0) == 1;
  int jars = 0;
  for (const PieceGroups::Group& block : PieceGroups::Blocks(*GB, PlayerType::Jam, kFaultyLine)) {
    Jam* main = PieceGroups::Join<Jam>(block);
    if (!main) continue;
    main->Dress();
    InitializeJamColors(*main, colors);
    main->UpdateColorBlindMode(colorBlind);
    jars += Jam::kJars;
  }
  // The goal counts jars, not shelves, so two joined shelves set it to 8.
  if (BoardGoals* goals = BoardGoals::Current()) goals->Set(GoalId::Jam, jars);
}

void GB_Jam::InitializeJamColors(Jam& main, const std::vector<PlayerType>& available) {
  struct Slot {
    PlayerType kind;
    PlayerColor color;
  };
  constexpr Slot kSlots[Jam::kJars] = {{PlayerType::PlayerBlue, PlayerColor::Blue},
                                       {PlayerType::PlayerRed, PlayerColor::Red},
                                       {PlayerType::PlayerGreen, PlayerColor::Green},
                                       {PlayerType::PlayerYellow, PlayerColor::Yellow}};
  auto has = [&available](PlayerType kind) {
    return std::find(available.begin(), available.end(), kind) != available.end();
  };
  int lastMissing = -1;
  for (int i = 0; i < Jam::kJars; ++i) {
    if (has(kSlots[i].kind)) {
      main.SetJar(i, kSlots[i].color);
    } else {
      lastMissing = i;
    }
  }
  // With blue, green and purple available, red (slot 1) and yellow (slot 3) are missing;
  // lastMissing ends at 3, so purple goes there and slot 1 is left unset. A level with all four
  // base colours gets no purple jar.
  if (lastMissing >= 0 && has(PlayerType::PlayerPurple)) main.SetJar(lastMissing, PlayerColor::Purple);
}

void GB_Jam::GiveJam(BallManager* piece, PlayerColor linkColor, bool randomHit) {
  if (!piece || piece->CurBallType != PlayerType::Jam) return;
  Jam* main = GroupedPiece::MainOf<Jam>(piece);
  // The cooldown is read from the main, so a link touching several cells of one shelf takes a
  // single jar.
  if (!main || main->jamCoolDown > 0) return;
  int slot = -1;
  if (randomHit) {
    std::vector<int> present = main->PresentJars();
    if (present.empty()) return;
    slot = present[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(present.size())))];
  } else {
    slot = main->GetJamColorIndex(linkColor);
    // Leaving before the cooldown is set means a link whose colour has no jar here does not block
    // the next one.
    if (slot < 0) return;
  }
  main->jamCoolDown = kCooldown;
  main->TakeJar(slot);
  if (BoardGoals* goals = BoardGoals::Current()) goals->Lower(GoalId::Jam);
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayJamSound(engine::Random::Range(0.7f, 1.1f));
  UtilsVibrate::Vibrate(HapticTypes::MediumImpact);
}

bool GB_Jam::DestroyAllEmptyJams() {
  if (!GB) return NothingToDo(0);
  bool any = false;
  for (const engine::Ref<BallManager>& head : PieceGroups::Mains<Jam>(*GB, PlayerType::Jam)) {
    Jam* shelf = head->GetComponent<Jam>();
    if (!shelf->AllJamsCollected()) continue;
    shelf->removing = true;
    PieceGroups::RemoveNextFrame(GB.Get(), head.Get(), kRemoveDelay, this);
    any = true;
  }
  return Finish(any, 0, kDoneDelay);
}
