#include "level/AutoplayBot.h"
#include "board/GameBoardBlast.h"
#include "board/GameBoardGravity.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "board/ContainerGrid.h"
#include "board/GameBoardManager.h"
#include "board/GameBoardTurn.h"
#include "board/JokerBall.h"
#include "board/RefGOManager.h"
#include "board/UtilsMath.h"
#include "engine/core/App.h"
#include "engine/core/Application.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/Scheduler.h"
#include "engine/physics/Camera.h"
#include "data/EconomyManager.h"
#include "engine/present/ui/Button.h"
#include "level/EGP.h"
#include "board/GameHint.h"
#include "level/GameMenuManager.h"
#include "level/GameStateManager.h"
#include "level/LevelGoal.h"
#include "level/LevelScene.h"
#include "level/TutorialInGame.h"

namespace {

constexpr int kAround[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};

// The link search over one board: depth first from every plain colour piece, in the order of
// kAround, until the budget of expansions is spent. The board does not change while it runs, so
// what the search reads of it is copied once into flat arrays by cell (x * height + z): each
// piece's grid place, its kind, whether a cloud covers it and the cells it can step to; the link
// rule is asked once per pair of cells.
class LinkSearch {
 public:
  LinkSearch(const GameBoardManager& board, const AutoplayBot::BoardState& state, int budget)
      : board_(board), budget_(budget), state_(state), height_(state.height) {
    const size_t count = state.cells.size();
    cells_.resize(count);
    for (size_t i = 0; i < count; ++i) {
      const AutoplayBot::CellState& in = state.cells[i];
      Spot& spot = cells_[i];
      spot.piece = in.piece;
      if (!in.piece) continue;
      spot.x = in.x;
      spot.z = in.z;
      spot.carriesFirst = in.kind == PlayerType::Joker || in.kind == PlayerType::Sheep;
      spot.covered = in.covered;
      spot.root = IsColorKind(in.kind) && in.linkable && !in.stopStart && !in.covered;
    }
    // The cells each piece may step to; whether the step is taken is decided during the search.
    for (Spot& spot : cells_) {
      if (!spot.piece) continue;
      for (const auto& d : kAround) {
        int x = spot.x + d[0], z = spot.z + d[1];
        if (x < 0 || z < 0 || x >= state.width || z >= state.height) continue;
        uint32_t cell = static_cast<uint32_t>(Cell(x, z));
        if (cells_[cell].piece && !cells_[cell].covered) spot.around[spot.degree++] = cell;
      }
    }
    // A piece found at two cells is one piece of the path: it is marked at the first of them.
    std::vector<uint32_t> order(count);
    for (uint32_t i = 0; i < count; ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [this](uint32_t a, uint32_t b) {
      return cells_[a].piece != cells_[b].piece ? std::less<>()(cells_[a].piece, cells_[b].piece) : a < b;
    });
    for (size_t i = 0; i < count; ++i) {
      uint32_t cell = order[i];
      cells_[cell].mark = i > 0 && cells_[order[i - 1]].piece == cells_[cell].piece ? cells_[order[i - 1]].mark : cell;
    }
    for (Spot& spot : cells_) {
      for (uint8_t k = 0; k < spot.degree; ++k) spot.aroundMark[k] = cells_[spot.around[k]].mark;
    }
    onPath_.assign(count, 0);
    links_.assign(count * count, kUnknown);
    path_.reserve(count);
  }

  AutoplayBot::Plan Run() {
    for (int x = 0; x < state_.gridX && budget_ > 0; ++x) {
      for (int z = 0; z < state_.gridZ && budget_ > 0; ++z) {
        if (x >= state_.width || z >= state_.height) continue;
        const uint32_t cell = static_cast<uint32_t>(Cell(x, z));
        if (!cells_[cell].root) continue;
        path_.assign(1, cell);
        onPath_[cells_[cell].mark] = 1;
        Extend();
        onPath_[cells_[cell].mark] = 0;
      }
    }
    AutoplayBot::Plan plan;
    plan.loop = bestLoop_;
    for (uint32_t cell : best_) plan.cells.push_back({cells_[cell].x, cells_[cell].z});
    return plan;
  }

 private:
  static constexpr int8_t kUnknown = -1;
  struct Spot {
    const BallManager* piece = nullptr;
    int x = 0, z = 0;            // the piece's own grid place
    bool carriesFirst = false;   // a joker or a sheep carries the first piece's colour
    bool covered = false;        // under a cloud
    bool root = false;           // a link may start here
    uint8_t degree = 0;          // entries of around
    bool stepsKnown = false;     // steps holds the links to the around cells, asked on the first visit
    uint8_t steps = 0;           // bit k: the piece at around[k] may follow this one
    uint32_t mark = 0;           // the cell whose mark says the piece is on the path
    uint32_t around[8] = {};     // cells with an uncovered piece next to this one, in kAround order
    uint32_t aroundMark[8] = {};  // their marks
  };

  size_t Cell(int x, int z) const { return static_cast<size_t>(x * height_ + z); }
  // Whether the piece at cell `to` may follow the one at `from` (the board's rule, asked once).
  bool Linked(uint32_t from, uint32_t to) {
    int8_t& known = links_[from * cells_.size() + to];
    if (known == kUnknown) known = board_.CanBeLinked(cells_[from].piece, cells_[to].piece) ? 1 : 0;
    return known == 1;
  }
  // The piece the next one must link with: a joker or a sheep carries the first piece's colour.
  uint32_t LinksFrom(uint32_t last) const { return cells_[last].carriesFirst ? path_.front() : last; }
  // Within one step along an axis (one range test rather than an absolute value: the loop test
  // asks it for every other entry of the path).
  static bool Near(int a, int b) { return a >= b - 1 && a <= b + 1; }
  // Ties keep the plan found first.
  bool Better(bool loop, size_t entries) const {
    return loop ? (!bestLoop_ || entries > best_.size()) : (!bestLoop_ && entries >= 3 && entries > best_.size());
  }
  // A loop takes in the whole path and closes on an earlier piece next to the last one, so
  // every loop closing at this length has as many entries: the first one found stays.
  void TryLoops() {
    const size_t n = path_.size();
    if (n < 4 || !Better(true, n + 1)) return;
    const uint32_t last = path_.back();
    const int x = cells_[last].x, z = cells_[last].z;
    for (size_t j = n % 2; j + 4 <= n; j += 2) {
      const Spot& close = cells_[path_[j]];
      if (!Near(close.x, x) || !Near(close.z, z) || !Linked(LinksFrom(last), path_[j])) continue;
      points_.clear();  // one buffer for every test of the search
      for (size_t i = j; i < n; ++i) {
        points_.push_back({static_cast<float>(cells_[path_[i]].x), static_cast<float>(cells_[path_[i]].z)});
      }
      if (!UtilsMath::IsRectanglePoints(points_)) continue;
      best_.assign(path_.begin(), path_.end());
      best_.push_back(path_[j]);
      bestLoop_ = true;
      return;
    }
  }
  // The slots of `spot.around` the path may step to from the piece at cell `from`, one bit each.
  uint8_t Steps(uint32_t from, Spot& spot) {
    Spot& source = cells_[from];
    if (&source == &spot && source.stepsKnown) return source.steps;
    uint8_t steps = 0;
    for (uint8_t k = 0; k < spot.degree; ++k) steps |= static_cast<uint8_t>(Linked(from, spot.around[k]) ? 1u << k : 0u);
    if (&source == &spot) {
      source.steps = steps;
      source.stepsKnown = true;
    }
    return steps;
  }
  void Extend() {
    TryLoops();
    if (Better(false, path_.size())) {
      best_.assign(path_.begin(), path_.end());
      bestLoop_ = false;
    }
    const uint32_t last = path_.back();
    Spot& spot = cells_[last];
    for (unsigned steps = Steps(LinksFrom(last), spot); steps != 0; steps &= steps - 1) {
      const int k = std::countr_zero(steps);
      const uint32_t mark = spot.aroundMark[k];
      if (onPath_[mark]) continue;
      if (--budget_ <= 0) return;
      path_.push_back(spot.around[k]);
      onPath_[mark] = 1;
      Extend();
      onPath_[mark] = 0;
      path_.pop_back();
    }
  }

  const GameBoardManager& board_;
  int budget_;
  const AutoplayBot::BoardState& state_;
  int height_ = 0;
  std::vector<Spot> cells_;
  std::vector<int8_t> links_;      // from cell * cells + to cell
  std::vector<uint8_t> onPath_;    // by mark cell
  std::vector<uint32_t> path_;     // cells in link order
  std::vector<uint32_t> best_;     // cells of the best plan so far
  bool bestLoop_ = false;
  std::vector<engine::Vector2> points_;
};

}  // namespace

void AutoplayBot::ReadBoard(const GameBoardManager& board, BoardState& out) {
  const auto& pieces = board.BallMgrsArr();
  const auto& grids = board.ContainerGrids();
  out.width = pieces.width();
  out.height = pieces.height();
  out.gridX = board.GridXSize();
  out.gridZ = board.GridZSize();
  out.cells.assign(static_cast<size_t>(out.width * out.height), CellState{});
  auto cell = out.cells.begin();
  for (int x = 0; x < out.width; ++x) {
    for (int z = 0; z < out.height; ++z, ++cell) {
      const BallManager* p = pieces.at(x, z).Get();
      if (!p) continue;
      cell->piece = p;
      cell->x = p->GridX;
      cell->z = p->GridZ;
      cell->kind = p->CurBallType;
      cell->color = p->CurBallColor;
      if (p->CurBallType == PlayerType::Joker) {
        if (const JokerBall* joker = p->GetComponent<JokerBall>()) cell->jokerColor = joker->curColor;
      }
      cell->linkable = p->CanBeLinked;
      cell->stopStart = p->StopStartTouch;
      if (grids.Contains(p->GridX, p->GridZ)) {
        const ContainerGrid* under = grids.at(p->GridX, p->GridZ).Get();
        cell->covered = under && under->cloud;
      }
    }
  }
}

AutoplayBot::Plan AutoplayBot::FindBestLink(const GameBoardManager& board, int budget) {
  BoardState state;
  ReadBoard(board, state);
  return FindBestLink(board, state, budget);
}

AutoplayBot::Plan AutoplayBot::FindBestLink(const GameBoardManager& board, const BoardState& state, int budget) {
  return LinkSearch(board, state, budget).Run();
}

// While a tutorial traces its move, only that move can be played (the rest is dimmed).
AutoplayBot::Plan AutoplayBot::TutorialLink(const GameBoardManager& board) {
  const TutorialInGame* tutorial = TutorialInGame::Instance();
  if (!tutorial || !tutorial->startTutorial || !tutorial->shown) return {};
  Plan plan;
  const BallManager* previous = nullptr;
  for (auto [x, z] : TutorialInGame::PatternCells(*tutorial->shown)) {
    const BallManager* piece = board.BallMgrsArr().Get(x, z).Get();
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
  if (!turn || turn->SequencesStarted() <= 0 || turn->SequencesFinished() < turn->SequencesStarted()) return false;
  // The coin continue's bomb and rocket come a moment after the offer closes and hold the board
  // when they land: a link begun before them would lose its release.
  const GameStateManager* session = board.RGOM() ? board.RGOM()->GameStateMgr.Get() : nullptr;
  if (session && session->ContinuePowerUpsPending()) return false;
  const GameBoardBlast* blast = board.Blast();
  return !turn->State().stopTouches && !turn->State().turnEnded && !blast->Link().FinalizeBlast && turn->State().IsInputEnabled &&
         blast->Link().TouchedBallMgrsList.empty() && board.Gravity()->IsBoardArranged() &&
         !engine::Scheduler::IsPending(turn, GameBoardTurn::kDecideName) &&
         !engine::Scheduler::IsPending(turn, GameBoardTurn::kRetestName);
}

engine::Vector2 AutoplayBot::ScreenOf(GridPos cell) const {
  engine::GameObject* go = board_->MainCamera();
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
  if (!board || !board->RGOM() || !board->RGOM()->GameStateMgr) return;
  GameState state = board->RGOM()->GameStateMgr->CurGameState;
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
  if (plan.cells.empty()) {
    ReadBoard(*board, seen_);
    const bool unchanged = noLinkBoard_ && seen_ == *noLinkBoard_;
    if (!unchanged) plan = FindBestLink(*board, seen_);
    if (plan.cells.empty() && !unchanged) noLinkBoard_ = seen_;
  }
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
  noLinkBoard_.reset();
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
  engine::Scenes::LoadWith(LevelScene::kName, LevelScene::Opening(level));
  int64_t startFrame = engine::Time::frameCount();
  double startTime = engine::Time::timeAsDouble();
  engine::Ref<AutoplayBot> bot;
  // A quit asked for (a quit signal) ends the play like the frame limit.
  while (engine::Time::frameCount() - startFrame < maxFrames && !engine::Application::quitRequested()) {
    engine::HeadlessRunner::Step(app);  // paced by web answers in flight, if any
    if (const LevelGoal* goal = LevelGoal::Instance(); goal && !goal->Playable()) {
      report.result = "refused";
      break;
    }
    if (!bot) {
      if (GameBoardManager* board = engine::Objects::FindObjectOfType<GameBoardManager>()) {
        bot = board->gameObject()->AddComponent<AutoplayBot>();
      }
    } else if (bot->finished()) {
      break;
    }
  }
  if (report.result.empty()) report.result = bot && bot->finished() ? bot->result() : "timeout";
  if (const LevelGoal* goal = LevelGoal::Instance()) report.movesUsed = goal->movesUsed;
  report.frames = engine::Time::frameCount() - startFrame;
  report.virtualSeconds = engine::Time::timeAsDouble() - startTime;
  report.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
  return report;
}
