#include "level/AutoplayBot.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardGravity.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <unordered_map>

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
#include "core/EconomyManager.h"
#include "engine/present/ui/Button.h"
#include "level/EGP.h"
#include "level/GameHint.h"
#include "level/GameMenuManager.h"
#include "level/GameStateManager.h"
#include "level/LevelGoal.h"
#include "level/TutorialInGame.h"
#include "menu/GameScenes.h"

namespace {

constexpr int kAround[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};

// The link search over one board: depth first from every plain colour piece. The board does
// not change while it runs, so its pieces, clouds and link rule answers are read once each.
class LinkSearch {
 public:
  LinkSearch(const GameBoardManager& board, int budget)
      : board_(board), budget_(budget), height_(board.BallMgrsArr.height()) {
    const auto& pieces = board.BallMgrsArr;
    pieces_.resize(static_cast<size_t>(pieces.width() * height_));
    for (int x = 0; x < pieces.width(); ++x) {
      for (int z = 0; z < height_; ++z) pieces_[Cell(x, z)] = pieces.at(x, z).Get();
    }
    const auto& cells = board.ContainerGrids;
    cloudHeight_ = cells.height();
    clouds_.resize(static_cast<size_t>(cells.width() * cloudHeight_));
    for (int x = 0; x < cells.width(); ++x) {
      for (int z = 0; z < cloudHeight_; ++z) {
        const ContainerGrid* cell = cells.at(x, z).Get();
        clouds_[static_cast<size_t>(x * cloudHeight_ + z)] = cell && cell->cloud;
      }
    }
    links_.assign(pieces_.size() * pieces_.size(), kUnknown);
    same_.resize(pieces_.size());
    std::unordered_map<const BallManager*, size_t> first;
    for (size_t i = 0; i < pieces_.size(); ++i) same_[i] = first.emplace(pieces_[i], i).first->second;
    onPath_.assign(pieces_.size(), false);
  }

  AutoplayBot::Plan Run() {
    for (int x = 0; x < board_.GridXSize && budget_ > 0; ++x) {
      for (int z = 0; z < board_.GridZSize && budget_ > 0; ++z) {
        BallManager* p = board_.BallMgrsArr.at(x, z).Get();
        if (!p || !IsColorKind(p->CurBallType) || !p->CanBeLinked || p->StopStartTouch || Covered(p)) continue;
        path_ = {p};
        cells_ = {Cell(x, z)};
        Mark(cells_.front(), true);
        Extend();
        Mark(cells_.front(), false);
      }
    }
    return best_;
  }

 private:
  static constexpr int8_t kUnknown = -1;

  size_t Cell(int x, int z) const { return static_cast<size_t>(x * height_ + z); }
  bool Covered(const BallManager* p) const {
    if (p->GridX < 0 || p->GridZ < 0 || p->GridZ >= cloudHeight_) return false;
    size_t at = static_cast<size_t>(p->GridX * cloudHeight_ + p->GridZ);
    return at < clouds_.size() && clouds_[at];
  }
  // One mark per piece (a piece found at two cells has one mark).
  bool InPath(size_t cell) const { return onPath_[same_[cell]]; }
  void Mark(size_t cell, bool on) { onPath_[same_[cell]] = on; }
  // Whether the piece at cell `to` may follow the one at `from` (the board's rule, asked once).
  bool Linked(size_t from, size_t to) {
    int8_t& known = links_[from * pieces_.size() + to];
    if (known == kUnknown) known = board_.CanBeLinked(pieces_[from], pieces_[to]) ? 1 : 0;
    return known == 1;
  }
  // A joker or a sheep in the link carries the first piece's colour.
  bool Follows(size_t last, size_t next) {
    PlayerType kind = pieces_[last]->CurBallType;
    return Linked(kind == PlayerType::Joker || kind == PlayerType::Sheep ? cells_.front() : last, next);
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
      if ((n - j) % 2 != 0 || !last->IsNeighbor(path_[j]) || !Follows(cells_.back(), cells_[j])) continue;
      points_.clear();  // one buffer for every test of the search
      for (size_t i = j; i < n; ++i) points_.push_back({static_cast<float>(path_[i]->GridX), static_cast<float>(path_[i]->GridZ)});
      if (UtilsMath::IsRectanglePoints(points_)) Offer(true, j);
    }
  }
  void Extend() {
    TryLoops();
    Offer(false, 0);
    const BallManager* last = path_.back();
    const size_t lastCell = cells_.back();
    for (const auto& d : kAround) {
      int x = last->GridX + d[0], z = last->GridZ + d[1];
      if (!board_.BallMgrsArr.Contains(x, z)) continue;
      size_t cell = Cell(x, z);
      BallManager* next = pieces_[cell];
      if (!next || InPath(cell) || Covered(next) || !Follows(lastCell, cell)) continue;
      if (--budget_ <= 0) return;
      path_.push_back(next);
      cells_.push_back(cell);
      Mark(cell, true);
      Extend();
      Mark(cell, false);
      path_.pop_back();
      cells_.pop_back();
    }
  }

  const GameBoardManager& board_;
  int budget_;
  int height_;
  int cloudHeight_ = 0;
  std::vector<BallManager*> pieces_;  // by cell, x * height + z
  std::vector<bool> clouds_;
  std::vector<int8_t> links_;         // from cell * cells + to cell
  std::vector<BallManager*> path_;
  std::vector<size_t> cells_;         // where each piece of the path was found
  std::vector<size_t> same_;          // by cell: the first cell holding the same piece
  std::vector<bool> onPath_;          // by first cell
  std::vector<engine::Vector2> points_;
  AutoplayBot::Plan best_;
};

}  // namespace

AutoplayBot::Plan AutoplayBot::FindBestLink(const GameBoardManager& board, int budget) {
  return LinkSearch(board, budget).Run();
}

// While a tutorial traces its move, only that move can be played (the rest is dimmed).
AutoplayBot::Plan AutoplayBot::TutorialLink(const GameBoardManager& board) {
  const TutorialInGame* tutorial = TutorialInGame::Instance();
  if (!tutorial || !tutorial->startTutorial || !tutorial->shown) return {};
  Plan plan;
  const BallManager* previous = nullptr;
  for (auto [x, z] : TutorialInGame::PatternCells(*tutorial->shown)) {
    const BallManager* piece = board.BallMgrsArr.Get(x, z).Get();
    if (!piece || (previous && !board.CanBeLinked(previous, piece))) return {};
    plan.cells.push_back({x, z});
    previous = piece;
  }
  if (plan.cells.empty()) return {};
  const auto pattern = tutorial->shown->pattern;
  if (pattern == TutorialInGame::Pattern::Square || pattern == TutorialInGame::Pattern::Triangle) {
    plan.cells.push_back(plan.cells.front());
    plan.loop = true;
  }
  return plan;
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

bool AutoplayBot::TakeContinue() {
  if (continues_ >= kMaxContinues) return false;
  GameMenuManager* menu = GameMenuManager::Instance();
  EGP* offer = menu && menu->ActiveEGP ? menu->ActiveEGP->GetComponent<EGP>() : nullptr;
  const GameStateManager* session = GameStateManager::Instance();
  const EconomyManager* economy = EconomyManager::Instance();
  if (!offer || !session || !economy || economy->GetCoins() < EGP::Price(session->stageEGP)) return false;
  engine::GameObject* coins = offer->CoinButton();
  if (!coins) return static_cast<bool>(offer->outOfMovies);  // wait while the banner drops in
  auto* button = coins ? coins->GetComponent<engine::Button>() : nullptr;
  if (!button) return false;
  ++continues_;
  events_.clear();
  button->Click();
  return true;
}

void AutoplayBot::Update() {
  if (finished()) return;
  if (!board_) board_ = GameBoardManager::Instance();
  GameBoardManager* board = board_.Get();
  if (!board || !board->RGOM || !board->RGOM->GameStateMgr) return;
  GameState state = board->RGOM->GameStateMgr->CurGameState;
  if (state == GameState::LevelFailed && TakeContinue()) return;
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
  Plan plan = TutorialLink(*board);
  if (plan.cells.empty()) plan = FindBestLink(*board);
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
