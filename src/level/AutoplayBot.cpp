#include "level/AutoplayBot.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardGravity.h"

#include <chrono>
#include <cstdio>
#include <functional>

#include "board/ContainerGrid.h"
#include "board/GameBoardManager.h"
#include "board/GameBoardTurn.h"
#include "board/RefGOManager.h"
#include "board/UtilsMath.h"
#include "engine/core/App.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/Scheduler.h"
#include "engine/physics/Camera.h"
#include "level/GameHint.h"
#include "level/GameStateManager.h"
#include "level/LevelGoal.h"
#include "menu/GameScenes.h"

namespace {

constexpr int kAround[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};

// The link search over one board: depth first from every plain colour piece.
class LinkSearch {
 public:
  LinkSearch(const GameBoardManager& board, int budget) : board_(board), budget_(budget) {}

  AutoplayBot::Plan Run() {
    for (int x = 0; x < board_.GridXSize && budget_ > 0; ++x) {
      for (int z = 0; z < board_.GridZSize && budget_ > 0; ++z) {
        BallManager* p = board_.BallMgrsArr.at(x, z).Get();
        if (!p || !IsColorKind(p->CurBallType) || !p->CanBeLinked || p->StopStartTouch || Covered(p)) continue;
        path_ = {p};
        Extend();
      }
    }
    return best_;
  }

 private:
  bool Covered(const BallManager* p) const {
    const ContainerGrid* cell = board_.ContainerGrids.Get(p->GridX, p->GridZ).Get();
    return cell && cell->cloud;
  }
  bool InPath(const BallManager* p) const {
    for (const BallManager* q : path_) {
      if (q == p) return true;
    }
    return false;
  }
  // A joker in the link carries the first piece's colour.
  bool Follows(const BallManager* last, const BallManager* next) const {
    const BallManager* from = last->CurBallType == PlayerType::Joker ? path_.front() : last;
    return board_.CanBeLinked(from, next);
  }
  void Offer(bool loop, size_t closeAt) {
    size_t entries = path_.size() + (loop ? 1 : 0);
    bool better = loop ? (!best_.loop || entries > best_.cells.size())
                       : (!best_.loop && entries >= 3 && entries > best_.cells.size());
    if (!better) return;
    best_.loop = loop;
    best_.cells.clear();
    for (const BallManager* p : path_) best_.cells.push_back(p->GetGridPos());
    if (loop) best_.cells.push_back(path_[closeAt]->GetGridPos());
  }
  void TryLoops() {
    const BallManager* last = path_.back();
    size_t n = path_.size();
    for (size_t j = 0; j + 4 <= n; ++j) {
      if ((n - j) % 2 != 0 || !last->IsNeighbor(path_[j]) || !Follows(last, path_[j])) continue;
      std::vector<engine::Vector2> points;
      for (size_t i = j; i < n; ++i) points.push_back({static_cast<float>(path_[i]->GridX), static_cast<float>(path_[i]->GridZ)});
      if (UtilsMath::IsRectanglePoints(points)) Offer(true, j);
    }
  }
  void Extend() {
    TryLoops();
    Offer(false, 0);
    const BallManager* last = path_.back();
    for (const auto& d : kAround) {
      BallManager* next = board_.BallMgrsArr.Get(last->GridX + d[0], last->GridZ + d[1]).Get();
      if (!next || InPath(next) || Covered(next) || !Follows(last, next)) continue;
      if (--budget_ <= 0) return;
      path_.push_back(next);
      Extend();
      path_.pop_back();
    }
  }

  const GameBoardManager& board_;
  int budget_;
  std::vector<BallManager*> path_;
  AutoplayBot::Plan best_;
};

}  // namespace

AutoplayBot::Plan AutoplayBot::FindBestLink(const GameBoardManager& board, int budget) {
  return LinkSearch(board, budget).Run();
}

bool AutoplayBot::BoardIdle(const GameBoardManager& board) {
  const GameBoardTurn* turn = board.Turn();
  return turn && turn->sequencesStarted > 0 && turn->sequencesFinished >= turn->sequencesStarted &&
         !board.Turn()->state.stopTouches && !board.Turn()->state.turnEnded && !board.Blast()->link.FinalizeBlast && board.Turn()->state.IsInputEnabled &&
         board.Blast()->link.TouchedBallMgrsList.empty() && board.Gravity()->IsBoardArranged() &&
         !engine::Scheduler::IsPending(turn, GameBoardTurn::kDecideName) &&
         !engine::Scheduler::IsPending(turn, GameBoardTurn::kRetestName);
}

engine::Vector2 AutoplayBot::ScreenOf(GridPos cell) const {
  engine::GameObject* go = board_->MainCamera.Get();
  engine::Camera* camera = go ? go->GetComponent<engine::Camera>() : engine::Camera::main();
  if (!camera) return {};
  engine::Vector3 s = camera->WorldToScreenPoint(board_->CellCenter(cell.x, cell.z));
  return {s.x, s.y};
}

void AutoplayBot::Queue(const Plan& plan) {
  events_.push_back({engine::TouchPhase::Began, plan.cells.front()});
  for (size_t i = 1; i < plan.cells.size(); ++i) events_.push_back({engine::TouchPhase::Moved, plan.cells[i]});
  events_.push_back({engine::TouchPhase::Ended, plan.cells.back()});
}

void AutoplayBot::Update() {
  if (finished()) return;
  if (!board_) board_ = GameBoardManager::Instance();
  GameBoardManager* board = board_.Get();
  if (!board || !board->RGOM || !board->RGOM->GameStateMgr) return;
  GameState state = board->RGOM->GameStateMgr->CurGameState;
  if (state == GameState::LevelComplete || state == GameState::LevelFailed) {
    result_ = state == GameState::LevelComplete ? "won" : "lost";
    return;
  }
  if (!events_.empty()) {
    Event e = events_.front();
    events_.pop_front();
    engine::Input::QueueTouch(0, e.phase, ScreenOf(e.cell));
    return;
  }
  if (state != GameState::InGame || !BoardIdle(*board)) return;
  Plan plan = FindBestLink(*board);
  if (plan.cells.empty()) {
    // The level's idle hint reshuffles a board without a link; wait for it.
    double now = engine::Time::timeAsDouble();
    if (noLinkSince_ < 0) noLinkSince_ = now;
    if (GameHint::Instance() && now - noLinkSince_ < kReshuffleWait) return;
    engine::Log::Warning("The bot finds no link to play");
    result_ = "stuck";
    return;
  }
  noLinkSince_ = -1;
  ++links_;
  Queue(plan);
}

std::string AutoplayReport::ToJson() const {
  char buf[256];
  std::snprintf(buf, sizeof buf,
                "{\"level\":%d,\"result\":\"%s\",\"moves_used\":%d,\"frames\":%lld,\"virtual_seconds\":%.3f,"
                "\"wall_ms\":%.1f}",
                level, result.c_str(), movesUsed, static_cast<long long>(frames), virtualSeconds, wallMs);
  return buf;
}

AutoplayReport AutoplayBot::Play(engine::App& app, int level, int64_t maxFrames) {
  auto wallStart = std::chrono::steady_clock::now();
  AutoplayReport report;
  report.level = level;
  GameScenes::Register();
  GameScenes::chosenLevel = level;
  engine::Scenes::LoadAsync(GameScenes::kLevelScene);
  int64_t startFrame = engine::Time::frameCount();
  double startTime = engine::Time::timeAsDouble();
  engine::Ref<AutoplayBot> bot;
  // A quit asked for (a quit signal) ends the play like the frame limit.
  while (engine::Time::frameCount() - startFrame < maxFrames && !engine::Application::quitRequested()) {
    app.Step();
    if (!bot) {
      if (GameBoardManager* board = engine::Objects::FindObjectOfType<GameBoardManager>()) {
        bot = board->gameObject()->AddComponent<AutoplayBot>();
      }
    } else if (bot->finished()) {
      break;
    }
  }
  report.result = bot && bot->finished() ? bot->result() : "timeout";
  if (const LevelGoal* goal = LevelGoal::Instance()) report.movesUsed = goal->movesUsed;
  report.frames = engine::Time::frameCount() - startFrame;
  report.virtualSeconds = engine::Time::timeAsDouble() - startTime;
  report.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
  return report;
}
