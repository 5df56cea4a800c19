/*
 * Swaps the board's elements for subclasses that write down the calls they get, so a test can
 * check what a turn asks for and in which order. InstallRecorders puts one recorder in the layer
 * registry for each element type it names; from then on the overrides write lines through
 * Journal::Add or Journal::Phase, and a test reads them back with Lines or With. The journal and
 * its two request sets, Stalled and BusyOnce, are static and outlive a board, so they have to be
 * cleared before a new recording. The overrides do not call their base methods, so the recorded
 * action itself does not happen.
 */
#pragma once

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "board/BallManager.h"
#include "board/ContainerGrid.h"
#include "board/GameBoardLayers.h"
#include "board/GameBoardManager.h"
#include "elements/GB_Beetles.h"
#include "elements/GB_Box.h"
#include "elements/GB_Bull.h"
#include "elements/GB_Cloud.h"
#include "elements/GB_Gems.h"
#include "elements/GB_Goo.h"
#include "elements/GB_Hexa.h"
#include "elements/GB_HpBall.h"
#include "elements/GB_Ice.h"
#include "elements/GB_Jam.h"
#include "elements/GB_Log.h"
#include "elements/GB_NestingDots.h"
#include "elements/GB_Oven.h"
#include "elements/GB_Owl.h"
#include "elements/GB_Pairs.h"
#include "elements/GB_SIteam.h"
#include "elements/GB_Switch.h"
#include "elements/GB_Water.h"
#include "engine/core/Time.h"

// What the board asked of its elements, in order, with the virtual time in milliseconds.
struct Journal {
  // The function-local static gives one list to every source file that includes this header; the
  // returned reference lets callers edit it.
  static std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
  }
  // Phases that never raise their done flag.
  static std::set<std::string>& Stalled() {
    // Entries are exact phase names such as "Owl.BlastAllReadyOwls", and they stay in force until
    // Clear.
    static std::set<std::string> stalled;
    return stalled;
  }
  // Phases that report work once (and then nothing).
  static std::set<std::string>& BusyOnce() {
    // Phase removes an entry when it uses it, so a second busy pass needs a second insert.
    static std::set<std::string> busy;
    return busy;
  }
  // Drops pending Stalled and BusyOnce requests too, so a test has to add those after this call.
  static void Clear() {
    Lines().clear();
    Stalled().clear();
    BusyOnce().clear();
  }
  static std::string Ms() {
    char buf[32];
    // Nanoseconds times 1e-6 are milliseconds, rounded to a whole number: 250000000 ns is written
    // as "250".
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(engine::Time::TimeNs()) * 1e-6);
    return buf;
  }
  static void Add(const std::string& line) { Lines().push_back(line); }
  static std::string Cell(const BallManager* p) {
    // Column first, then row, as in "2,3"; a null piece becomes "-", so a recorder can journal a
    // call that carries none.
    return p ? std::to_string(p->GridX) + "," + std::to_string(p->GridZ) : std::string("-");
  }
  static std::string Cell(const ContainerGrid* c) {
    return c ? std::to_string(c->GridX) + "," + std::to_string(c->GridZ) : std::string("-");
  }
  // The lines that start with prefix.
  static std::vector<std::string> With(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& l : Lines()) {
      // Searching backwards from position 0 can match only at the start of the line, so this is a
      // starts-with test.
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    }
    return out;
  }
  // A phase: journaled; busy once if asked; its done state stays down when stalled.
  static bool Phase(BoardElement* handler, const std::string& name, int index) {
    Add(name);
    // erase returns how many entries it removed, so the first call after a request yields true and
    // later ones false.
    bool busy = BusyOnce().erase(name) > 0;
    // The phase is journaled and its busy state returned even when stalled; just the done flag is
    // held back.
    if (!Stalled().count(name)) handler->SetPhaseDone(index, true);
    return busy;
  }
};

// The name is built from the short label, not the class name: (Owl, BlastAllReadyOwls, 0) journals
// "Owl.BlastAllReadyOwls". Index picks which of the element's done flags the phase raises.
#define RECORDING_PHASE(Base, Method, Index) \
  bool Method() override { return Journal::Phase(this, #Base "." #Method, Index); }

// The inherited constructors let AddComponent pass the board on, here and in the other recorders.
class RecIce : public GB_Ice {
 public:
  using GB_Ice::GB_Ice;
  void RemoveIce(engine::Vector3, ContainerGrid* cell) override { Journal::Add("Ice.RemoveIce " + Journal::Cell(cell)); }
};
class RecGoo : public GB_Goo {
 public:
  using GB_Goo::GB_Goo;
  void RemoveGoo(engine::Vector3, ContainerGrid* cell) override { Journal::Add("Goo.RemoveGoo " + Journal::Cell(cell)); }
  // Returns false because nothing spreads here.
  bool SpreadGoo() override {
    Journal::Add("Goo.SpreadGoo");
    return false;
  }
};
class RecWater : public GB_Water {
 public:
  using GB_Water::GB_Water;
  void DigWater(ContainerGrid* cell, BallManager*) override { Journal::Add("Water.DigWater " + Journal::Cell(cell)); }
};
class RecCloud : public GB_Cloud {
 public:
  using GB_Cloud::GB_Cloud;
  // The two overloads write different names, so a line tells whether a cell or a piece was passed.
  void CleanIfAround(ContainerGrid* cell) override { Journal::Add("Cloud.CleanCell " + Journal::Cell(cell)); }
  void CleanIfAround(BallManager* piece) override { Journal::Add("Cloud.CleanIfAround " + Journal::Cell(piece)); }
  bool SpreadAllClouds() override {
    Journal::Add("Cloud.SpreadAllClouds");
    return false;
  }
};
class RecSwitch : public GB_Switch {
 public:
  using GB_Switch::GB_Switch;
  void SwitchOnOff(ContainerGrid* cell) override { Journal::Add("Switch.SwitchOnOff " + Journal::Cell(cell)); }
  RECORDING_PHASE(Switch, CheckSavedGroups, 0)
};
class RecOwl : public GB_Owl {
 public:
  using GB_Owl::GB_Owl;
  // Writes the z it was given rather than the piece's own row, and reads the piece directly, so
  // the piece must not be null.
  void ReachedPoint(BallManager* piece, int z) override {
    Journal::Add("Owl.ReachedPoint " + std::to_string(piece->GridX) + "," + std::to_string(z) + " @" + Journal::Ms());
  }
  RECORDING_PHASE(Owl, BlastAllReadyOwls, 0)
};
class RecHexa : public GB_Hexa {
 public:
  using GB_Hexa::GB_Hexa;
  void BallDropped(BallManager* piece) override { Journal::Add("Hexa.BallDropped " + Journal::Cell(piece)); }
  RECORDING_PHASE(Hexa, BlastAllDroppedHexa, 0)
};
class RecOven : public GB_Oven {
 public:
  using GB_Oven::GB_Oven;
  RECORDING_PHASE(Oven, DestroyAllEmptyOvens, 0)
};
class RecJam : public GB_Jam {
 public:
  using GB_Jam::GB_Jam;
  RECORDING_PHASE(Jam, DestroyAllEmptyJams, 0)
};
class RecLog : public GB_Log {
 public:
  using GB_Log::GB_Log;
  RECORDING_PHASE(Log, DestroyEmptyLogs, 0)
};
class RecGems : public GB_Gems {
 public:
  using GB_Gems::GB_Gems;
  RECORDING_PHASE(Gems, BlastAllReadyGems, 0)
};
class RecSIteam : public GB_SIteam {
 public:
  using GB_SIteam::GB_SIteam;
  RECORDING_PHASE(SIteam, CollectAllReadyPearls, 0)
};
class RecPairs : public GB_Pairs {
 public:
  using GB_Pairs::GB_Pairs;
  RECORDING_PHASE(Pairs, BlastAllConnectedPairs, 0)
};
class RecBeetles : public GB_Beetles {
 public:
  using GB_Beetles::GB_Beetles;
  // The two phases have separate flags, so a test can stall the blast and the move independently.
  RECORDING_PHASE(Beetles, BlastAllReadyBugs, 0)
  RECORDING_PHASE(Beetles, MoveAllBugs, 1)
};
class RecBull : public GB_Bull {
 public:
  using GB_Bull::GB_Bull;
  RECORDING_PHASE(Bull, BlastAllBulls, 0)
};
class RecNestingDots : public GB_NestingDots {
 public:
  using GB_NestingDots::GB_NestingDots;
  void RemoveDot(BallManager* piece) override { Journal::Add("NestingDots.RemoveDot " + Journal::Cell(piece)); }
  RECORDING_PHASE(NestingDots, BlastAllReadyBombs, 0)
};
class RecHpBall : public GB_HpBall {
 public:
  using GB_HpBall::GB_HpBall;
  // Both variants raise flag 0, so stalling one does not hold the flag down if the other runs too.
  RECORDING_PHASE(HpBall, AllHpBallsAttackV2, 0)
  RECORDING_PHASE(HpBall, AllHpBallsAttack, 0)
};
class RecBox : public GB_Box {
 public:
  using GB_Box::GB_Box;
  void RemoveBoxes(BallManager* piece) override {
    Journal::Add("Box.RemoveBoxes " + Journal::Cell(piece) + " @" + Journal::Ms());
  }
};

#undef RECORDING_PHASE

// Puts a recorder in every registry slot the turn calls into.
inline void InstallRecorders(GameBoardManager& board) {
  GameBoardLayers& l = *board.GBLayer();
  // Each recorder gets a game object of its own, named after its class.
  auto make = [](const char* name) { return engine::GameObject::Create(name); };
  // The type argument is the base class, so the recorder takes the slot of the element it stands
  // in for.
  l.Replace<GB_Ice>(make("RecIce")->AddComponent<RecIce>(board));
  l.Replace<GB_Goo>(make("RecGoo")->AddComponent<RecGoo>(board));
  l.Replace<GB_Water>(make("RecWater")->AddComponent<RecWater>(board));
  l.Replace<GB_Cloud>(make("RecCloud")->AddComponent<RecCloud>(board));
  l.Replace<GB_Switch>(make("RecSwitch")->AddComponent<RecSwitch>(board));
  l.Replace<GB_Owl>(make("RecOwl")->AddComponent<RecOwl>(board));
  l.Replace<GB_Hexa>(make("RecHexa")->AddComponent<RecHexa>(board));
  l.Replace<GB_Oven>(make("RecOven")->AddComponent<RecOven>(board));
  l.Replace<GB_Jam>(make("RecJam")->AddComponent<RecJam>(board));
  l.Replace<GB_Log>(make("RecLog")->AddComponent<RecLog>(board));
  l.Replace<GB_Gems>(make("RecGems")->AddComponent<RecGems>(board));
  l.Replace<GB_SIteam>(make("RecSIteam")->AddComponent<RecSIteam>(board));
  l.Replace<GB_Pairs>(make("RecPairs")->AddComponent<RecPairs>(board));
  l.Replace<GB_Beetles>(make("RecBeetles")->AddComponent<RecBeetles>(board));
  l.Replace<GB_Bull>(make("RecBull")->AddComponent<RecBull>(board));
  l.Replace<GB_NestingDots>(make("RecNestingDots")->AddComponent<RecNestingDots>(board));
  l.Replace<GB_HpBall>(make("RecHpBall")->AddComponent<RecHpBall>(board));
  l.Replace<GB_Box>(make("RecBox")->AddComponent<RecBox>(board));
}

// Recorders in place, with a journal that starts once the first pass is over.
inline void RecordFromStart(GameBoardManager& board) {
  // Clearing first keeps lines from an earlier board out; stall and busy requests belong after
  // this function returns.
  Journal::Clear();
  InstallRecorders(board);
}

