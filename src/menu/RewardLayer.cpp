/*
 * Shows won rewards in a pop-up, writes them to the grant journal, and hands them over on
 * collection. A show method notes the records first, then builds the pop-up and loads its cells;
 * chests and gifts also wait for OpenBundle to reveal them. Badges and a watched video raise the
 * amounts through MultiplyReward, and CollectRewards runs the finish callback and closes the
 * journal entry. These steps share popUp, grantId_ and rewardsCount, while didOpen, doubled_ and
 * collected_ keep opening, doubling and collecting from happening twice.
 */
#include "menu/RewardLayer.h"

#include <algorithm>

#include "core/FMODAudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scheduler.h"
#include "engine/present/tween/Sequence.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/Text.h"
#include "engine/present/ui/UiTweens.h"
#include "engine/util/Random.h"
#include "menu/AdsGameManager.h"
#include "menu/GrantJournal.h"
#include "menu/MenuManager.h"
#include "menu/RewardItem.h"
#include "menu/RewardPopup.h"
#include "menu/RewardSkins.h"
#include "menu/RewardType.h"
#include "menu/TopBar.h"
#include "meta/skipit/SkipItButton.h"

namespace {
constexpr engine::LogTag kLogTag{"Rewards"};
}  // namespace

using engine::GameObject;
using engine::Tweens;
using engine::Vector3;

namespace {

// Handed to OnStart, so the sound comes when a delayed jump begins and not when it is set up.
void PlayJump() {
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayJump(engine::Random::Range(0, 3));
}

void PlayGift(int variation) {
  if (FMODAudioManager* audio = FMODAudioManager::Instance()) audio->PlayGift(variation);
}

// The object's local position that puts it where the start object is.
Vector3 LocalAt(GameObject& object, GameObject* start) {
  // The result goes to SetLocalPosition, so it must be in the parent's space. Without a parent,
  // local and world positions are the same.
  engine::Transform* parent = object.transform().parent();
  Vector3 world = start->transform().position();
  return parent ? parent->InverseTransformPoint(world) : world;
}

// The list of the skin index; any index past the last takes the last.
template <class List>
std::optional<typename List::value_type> Pick(const List& lists, int skin) {
  // Must come before the clamp: an empty list would give an upper bound of -1, below the lower
  // bound 0, which std::clamp does not allow.
  if (lists.empty()) return std::nullopt;
  // With three lists, skin 7 takes index 2 and skin -1 takes index 0.
  return lists[static_cast<size_t>(std::clamp(skin, 0, static_cast<int>(lists.size()) - 1))];
}

}  // namespace

// The kind is the integer value of a record's Type. The same numbers are tested in RewardItem,
// MultiplyReward and AnimateRewardToPlace, so a change to the enum has to be followed in all of
// them.
std::string RewardLayer::GetSprite(int kind) const {
  switch (kind) {
    case 0: return coinsSprite;
    case 1: case 8: return boomSprite;
    case 2: case 9: return rocketSprite;
    case 3: case 10: return shufflSprite;
    case 4: return xpSprite;
    case 5: return paintSprite;
    case 6: return Lives_infSprite;
    case 7: return SkipitsSprite;
    case 11: return PiggyCoinsSprite;
    case 12: return x2RewardSprite;
    case 13: case 16: return PreGame_RocketSprite;
    case 14: case 17: return PreGame_BoomSprite;
    case 15: case 18: return PreGame_ClearColorSprite;
    default: return "";
  }
}

void RewardLayer::CreatePopup() {
  GameObject* view = engine::Objects::Instantiate(RewardPopup, gameObject());
  // The leading :: is needed: inside this class the plain name RewardPopup is the template string
  // used above, which hides the type. When no pop-up results, popUp is null and the show methods
  // return early, after Note has already run.
  popUp = view ? view->GetComponent<::RewardPopup>() : nullptr;
  if (!popUp) {
    engine::Log::Error(kLogTag, "no reward pop-up template \"" + RewardPopup + "\"");
    return;
  }
  view->SetActive(true);
  popUp->SetLayer(this);
  if (popUp->openNow) popUp->openNow->SetActive(true);
}

void RewardLayer::SetHeader(const std::string& header) {
  if (!popUp || !popUp->HeaderText) return;
  popUp->HeaderText->SetText(header);
  popUp->HeaderText->gameObject()->SetActive(!header.empty());
}

// Makes the journal hold what the cells will show, before any pop-up exists. If grantId_ already
// names an entry, only its lacking badge lines are added; otherwise a new entry is opened and its
// id kept for the later credits and the close. A line's cell number is the record's index, which
// must equal the cellIndex given to the cell, as CreditBadge is called with that.
void RewardLayer::Note(const std::vector<ChestReward>& records) {
  if (const auto* handed = grantId_ != 0 ? GrantJournal::Find(grantId_) : nullptr) {
    // The caller's entry holds the base; the badges shown on it are the layer's to note.
    auto has = [handed](int cell, int multiplier) {
      // A multiplier of 0 asks for the cell's base line; any other value asks for the badge line
      // with that multiplier.
      return std::any_of(handed->Lines.begin(), handed->Lines.end(), [&](const GrantJournal::Line& line) {
        return line.Cell == cell && (multiplier == 0 ? line.Base : line.Multiplier == multiplier);
      });
    };
    std::vector<GrantJournal::Line> badges;
    for (size_t i = 0; i < records.size(); ++i) {
      const ChestReward& r = records[i];
      if (!r.x2 && !r.x4) continue;
      const int kind = static_cast<int>(r.Type);
      const int cell = static_cast<int>(i);
      if (!has(cell, 0)) {
        // A base the caller credited without its cell: the badge multiplies what the cell shows.
        GrantJournal::Line base = GrantJournal::BaseLine(kind, r.Value, cell);
        base.State = GrantJournal::Line::kDone;
        badges.push_back(base);
      }
      if (r.x2 && !has(cell, 2)) badges.push_back(GrantJournal::BadgeLine(kind, cell, 2));
      if (r.x4 && !has(cell, 4)) badges.push_back(GrantJournal::BadgeLine(kind, cell, 4));
    }
    // The lines are gathered first and added after the loop, because has() reads the entry's own
    // lines while the loop runs.
    if (!badges.empty()) GrantJournal::AddLines(grantId_, badges);
    return;
  }
  std::vector<GrantJournal::Line> lines;
  for (size_t i = 0; i < records.size(); ++i) {
    const ChestReward& r = records[i];
    const int kind = static_cast<int>(r.Type);
    const int cell = static_cast<int>(i);
    // A first record with both badges and a second with none give four lines: base of cell 0, its
    // badges 2 and 4, then base of cell 1.
    lines.push_back(GrantJournal::BaseLine(kind, r.Value, cell));
    if (r.x2) lines.push_back(GrantJournal::BadgeLine(kind, cell, 2));
    if (r.x4) lines.push_back(GrantJournal::BadgeLine(kind, cell, 4));
  }
  grantId_ = GrantJournal::Open(lines);
}

// --- chests and gifts ---

void RewardLayer::ShowChest(ChestType type, GameObject* start, float startScale, const Records& records, bool rv,
                            engine::Callback<> finish) {
  ShowBundle(false, static_cast<int>(type), start, startScale, records, rv, std::move(finish));
}

void RewardLayer::ShowGift(GiftType type, GameObject* start, float startScale, const Records& records, bool rv,
                           engine::Callback<> finish) {
  ShowBundle(true, static_cast<int>(type), start, startScale, records, rv, std::move(finish));
}

// Common path of chests and gifts. The object jumps from the start object to its resting place
// while its cells are loaded; OpenBundle reveals them later. The two differ in when they may be
// opened: a gift at once, a chest after its landing.
void RewardLayer::ShowBundle(bool gift, int type, GameObject* start, float startScale, const Records& records, bool rv,
                             engine::Callback<> finish) {
  x2RV = rv;
  if (!gift && finish) OnFinishReward = finish;
  std::vector<ChestReward> shown;
  for (const ChestReward& r : records) {
    // The first empty record ends the list here as in LoadGrid, so journal lines and cells get the
    // same numbers.
    if (r.empty()) break;
    shown.push_back(r);
  }
  Note(shown);
  CreatePopup();
  if (!popUp) return;
  if (!gift) popUp->SetChest();
  GameObject* object = gift ? popUp->Gift.Get() : popUp->Chess.Get();
  if (!object) return;
  engine::Transform& t = object->transform();
  // Read before the object is moved to the start, since the jump needs it as its end. OpenBundle
  // uses the copy in ChessPos to bring a hopping chest back.
  const Vector3 rest = t.localPosition();
  if (!gift) ChessPos = rest;
  if (start) t.SetLocalPosition(LocalAt(*object, start));

  if (gift) {
    const auto pictures = Pick(popUp->GiftLists(static_cast<GiftType>(type)), RewardSkins::GiftSkin(static_cast<GiftType>(type)));
    if (pictures && popUp->GiftBase) popUp->GiftBase->SetSprite((*pictures)[0]);
    if (pictures && popUp->GiftTop) popUp->GiftTop->SetSprite((*pictures)[1]);
    if (popUp->GiftTop) popUp->GiftTop->SetAlpha(1);
  } else {
    const auto pictures =
        Pick(popUp->ChestLists(static_cast<ChestType>(type)), RewardSkins::ChestSkin(static_cast<ChestType>(type)));
    if (pictures && popUp->ChessBase) popUp->ChessBase->SetSprite((*pictures)[0]);
    if (pictures && popUp->ChessTop) popUp->ChessTop->SetSprite((*pictures)[1]);
    if (pictures && popUp->ChessOpen) popUp->ChessOpen->SetSprite((*pictures)[2]);
  }

  engine::Ref<RewardLayer> self = this;
  if (gift) {
    // The three parts end at 0.2, 0.4 and 1.2 seconds. The last one ends together with the jump
    // below, which takes 1.0 second after a delay of 0.2.
    auto squash = Tweens::NewSequence();
    squash->Append(Tweens::Scale(t, Vector3{1.3f, 0.7f, 1}, 0.2f));
    squash->Insert(0.2f, Tweens::Scale(t, Vector3{0.7f, 1.3f, 1}, 0.2f));
    squash->Insert(0.7f, Tweens::Scale(t, Vector3{1, 1, 1}, 0.5f));
    squash->SetTarget(&t);
    engine::Ref<engine::Image> lid = popUp->GiftTop;
    Tweens::JumpLocal(t, rest, 700, 1, 1.0f)
        ->SetDelay(0.2f)
        ->SetEase(engine::Ease::Linear)
        ->SetTarget(&t)
        ->OnStart(PlayJump)
        ->OnComplete([lid] {
          if (!lid) return;
          engine::Transform& top = lid->transform();
          Tweens::MoveLocalY(top, 100, 0.6f)->SetLoops(-1, engine::LoopType::Yoyo)->SetTarget(&top);
        });
  } else {
    // The chest lands after 0.9 seconds (0.3 delay plus 0.6 jump), and only then is chessJump set.
    // OpenChest takes its presence as the sign of landing, so storing the first jump there would
    // let the chest open in mid-air.
    Tweens::JumpLocal(t, rest, 700, 1, 0.6f)->SetDelay(0.3f)->SetTarget(&t)->OnStart(PlayJump)->OnComplete([self, rest] {
      if (!self || !self->popUp || !self->popUp->Chess) return;
      engine::Transform& chest = self->popUp->Chess->transform();
      // The endless hop starts and ends at the same point, so a restart of the loop shows no
      // shift.
      chest.SetLocalPosition(rest);
      self->chessJump = Tweens::JumpLocal(chest, rest, 100, 2, 2.0f)
                            ->SetLoops(-1, engine::LoopType::Restart)
                            ->SetEase(engine::Ease::OutBack)
                            ->SetTarget(&chest);
    });
  }
  t.SetLocalScale({startScale, startScale, startScale});
  Tweens::Scale(t, 1.0f, 0.5f)->SetTarget(&t);
  object->SetActive(true);
  didOpen = false;
  LoadGrid(records);
  // A gift's callback replaces the stored one even when it is empty, while a chest keeps the
  // stored one in that case.
  if (gift) OnFinishReward = finish;
}

// Loads the cells up to the first empty record and sets rewardsCount to their number plus one,
// which leaves 0 free to mean the single OneReward cell. With records 0 to 2 filled and 3 empty,
// it becomes 4. A full set never meets an empty record, so the count starts at the capacity plus
// one.
void RewardLayer::LoadGrid(const Records& records) {
  rewardsCount = BUNDLE_MAXIMUM_CAPACITY + 1;
  for (int i = 0; i < BUNDLE_MAXIMUM_CAPACITY; ++i) {
    if (records[i].empty()) {
      rewardsCount = i + 1;
      return;
    }
    RewardItem* cell = popUp->rewards[i].Get();
    if (!cell) continue;
    cell->cellIndex = i;
    const int kind = static_cast<int>(records[i].Type);
    cell->LoadReward(GetSprite(kind), kind, records[i].Value, true, records[i], this);
  }
}

std::vector<RewardItem*> RewardLayer::ShownCells() const {
  std::vector<RewardItem*> cells;
  if (!popUp) return cells;
  if (rewardsCount == 0) {
    if (popUp->OneReward) cells.push_back(popUp->OneReward.Get());
    return cells;
  }
  // The i + 1 takes off the one that LoadGrid adds: a count of 4 gives cells 0, 1 and 2. The size
  // test covers a pop-up with fewer cells than the count.
  for (int i = 0; i + 1 < rewardsCount && i < static_cast<int>(popUp->rewards.size()); ++i) {
    if (popUp->rewards[i]) cells.push_back(popUp->rewards[i].Get());
  }
  return cells;
}

void RewardLayer::OpenChest() {
  if (didOpen || !chessJump) return;  // opened, or not yet landed
  OpenBundle();
}

void RewardLayer::OpenGift() {
  // There is no landing test as in OpenChest: chessJump is set for chests only, so that test would
  // keep a gift shut.
  if (didOpen) return;
  OpenBundle();
}

void RewardLayer::OpenBundle() {
  if (!popUp) return;
  // Set at once and not when the contents appear half a second later, so a second press during the
  // opening does nothing.
  didOpen = true;
  const bool gift = popUp->isGift;
  engine::Scheduler::After(0.3, [] { PlayGift(1); }, this);
  GameObject* object = gift ? popUp->Gift.Get() : popUp->Chess.Get();
  if (!object) return;
  engine::Transform& t = object->transform();
  if (!gift) {
    // The hop loops without end and would pull against the slide back to ChessPos, so it is
    // stopped first.
    if (chessJump) chessJump->Kill();
    chessJump.reset();
    Tweens::MoveLocal(t, ChessPos, 0.2f)->SetTarget(&t);
  } else if (popUp->GiftTop) {
    engine::UiTweens::Fade(*popUp->GiftTop, 0, 0.1f)->SetDelay(0.4f);
  }
  if (popUp->openNow) popUp->openNow->SetActive(false);
  if (popUp->collectNow) popUp->collectNow->SetActive(true);
  if (popUp->RV) popUp->RV->SetActive(x2RV);
  // The bundle is squashed for 0.2 seconds and springs back from 0.4; the contents appear at 0.5,
  // while it is still springing.
  const Vector3 squash = gift ? Vector3{1.2f, 0.7f, 1} : Vector3{1.1f, 0.9f, 1};
  Tweens::Scale(t, squash, 0.2f)->SetTarget(&t);
  Tweens::Scale(t, Vector3{1, 1, 1}, 0.2f)->SetDelay(0.4f)->SetEase(engine::Ease::OutBack)->SetTarget(&t);
  engine::Ref<RewardLayer> self = this;
  // CollectRewards may run within this half second and clear popUp, so the pop-up is tested again
  // inside.
  engine::Scheduler::After(0.5, [self, gift] {
    if (!self || !self->popUp) return;
    ::RewardPopup& view = *self->popUp;
    if (!gift) {
      if (view.ChessTop) view.ChessTop->gameObject()->SetActive(false);
      if (view.ChessOpen) view.ChessOpen->gameObject()->SetActive(true);
    }
    if (view.opePart) view.opePart->SetActive(true);
    GameObject* bundle = gift ? view.Gift.Get() : view.Chess.Get();
    const Vector3 from = bundle ? bundle->transform().localPosition() + Vector3{0, 20, 0} : Vector3{};
    std::vector<RewardItem*> cells = self->ShownCells();
    for (size_t i = 0; i < cells.size(); ++i) {
      RewardItem* cell = cells[i];
      engine::Transform& ct = cell->transform();
      // The cell's own place is read before the cell is moved to the bundle, since it is where the
      // flight ends.
      const Vector3 place = ct.localPosition();
      ct.SetLocalScale({0.4f, 0.4f, 0.4f});
      Tweens::Scale(ct, 1.0f, 0.4f)->SetTarget(&ct);
      // The grid sits at the pop-up's centre, so the bundle's place reads the same in it.
      ct.SetLocalPosition(from);
      // Each cell starts 0.1 seconds after the one before: cell 0 at once, cell 3 after 0.3,
      // arriving at 1.3.
      Tweens::MoveLocal(ct, place, 1.0f)->SetEase(engine::Ease::OutBack)->SetDelay(0.1f * static_cast<float>(i))->SetTarget(&ct);
      cell->gameObject()->SetActive(true);
      cell->RunAnim(0, 1.0f);
    }
  }, this);
}

// --- one reward, or a list ---

void RewardLayer::ShowActiveReward(const ChestReward& record, engine::Transform* target, engine::Callback<> finish,
                                   float delay, GameObject* start, float startScale, bool collect,
                                   const std::string& header, bool rv) {
  if (finish) OnFinishReward = finish;
  x2RV = rv;
  // Zero makes ShownCells return the OneReward cell, so opening and doubling code need no case of
  // their own for it.
  rewardsCount = 0;
  Note({record});
  CreatePopup();
  if (!popUp) return;
  SetHeader(header);
  if (popUp->openNow) popUp->openNow->SetActive(false);
  // There is no bundle to open here, so the showing counts as opened and OpenChest and OpenGift
  // return at once.
  didOpen = true;
  RewardItem* cell = popUp->OneReward.Get();
  if (cell) {
    cell->cellIndex = 0;
    const int kind = static_cast<int>(record.Type);
    cell->LoadReward(GetSprite(kind), kind, record.Value, true, record, this);
    cell->gameObject()->SetActive(true);
    engine::Transform& ct = cell->transform();
    if (!start) {
      ct.SetLocalScale({2, 2, 2});
      Tweens::Scale(ct, 1.0f, 0.5f)->SetTarget(&ct);
    } else {
      ct.SetLocalScale({startScale, startScale, startScale});
      Tweens::Scale(ct, 1.0f, 0.5f)->SetTarget(&ct);
      // The layout place is taken before the cell is moved to the start object, or the jump would
      // end where it begins.
      const Vector3 place = ct.localPosition();
      ct.SetLocalPosition(LocalAt(*cell->gameObject(), start));
      Tweens::JumpLocal(ct, place, 700, 1, 0.6f)->SetDelay(0.3f)->OnStart(PlayJump)->SetTarget(&ct);
    }
  }
  // Read by CollectRewards, which flies a copy of the cell to this object when the menu is
  // present.
  if (target) targetOneReward = target->gameObject();
  if (collect) {
    if (popUp->collectNow) popUp->collectNow->SetActive(true);
    if (popUp->RV) popUp->RV->SetActive(x2RV);
  } else {
    engine::Ref<RewardLayer> self = this;
    // Without a collect button the reward is collected by itself after the delay. If something
    // else collected it sooner, the call finds no pop-up and returns.
    engine::Scheduler::After(delay, [self] {
      if (self) self->CollectRewards();
    }, this);
  }
}

void RewardLayer::ShowActiveRewards(const std::vector<ChestReward>& records, engine::Callback<> finish, float /*delay*/,
                                    const std::string& header) {
  if (finish) OnFinishReward = finish;
  x2RV = false;
  rewardsCount = 0;
  std::vector<ChestReward> shown;
  for (const ChestReward& r : records) {
    // Stops at an empty record or at kListCapacity. Note gets this same cut list, so each noted
    // record has a cell.
    if (r.empty() || static_cast<int>(shown.size()) == kListCapacity) break;
    shown.push_back(r);
  }
  Note(shown);
  CreatePopup();
  if (!popUp) return;
  SetHeader(header);
  if (popUp->openNow) popUp->openNow->SetActive(false);
  didOpen = true;
  // The list replaces the grid's nine cells with one row of its own (two for four or five).
  for (auto& cell : popUp->rewards) {
    if (cell) engine::Objects::Destroy(cell->gameObject());
  }
  // The old cells must leave the list, or the new ones would be added behind them and ShownCells
  // would look up the wrong places.
  popUp->rewards.clear();
  const int n = static_cast<int>(shown.size());
  // Five rewards give rows of three and two. Item 3 falls in row 1, column 0; that row holds two,
  // so x is (0 - 0.5) * 310 = -155 and y is 120 - 280 = -160. Each row is centred by its own
  // count.
  const int perRow = n <= 3 ? n : (n + 1) / 2;
  for (int i = 0; i < n; ++i) {
    const int row = i / std::max(perRow, 1), column = i % std::max(perRow, 1);
    const int inRow = std::min(perRow, n - row * perRow);
    const engine::Vector2 at{(static_cast<float>(column) - (inRow - 1) / 2.0f) * 310.0f, 120.0f - row * 280.0f};
    RewardItem* cell = ::RewardPopup::MakeCell("Reward" + std::to_string(i), popUp->rewardsGrid.Get(), at);
    cell->cellIndex = i;
    const int kind = static_cast<int>(shown[i].Type);
    cell->LoadReward(GetSprite(kind), kind, shown[i].Value, true, shown[i], this);
    cell->gameObject()->SetActive(true);
    cell->transform().SetLocalScale({2, 2, 2});
    Tweens::Scale(cell->transform(), 1.0f, 0.5f)->SetTarget(&cell->transform());
    popUp->rewards.push_back(cell);
    // The number of cells plus one, as LoadGrid stores it: after the fifth cell i is 4 and the
    // count is 6.
    rewardsCount = i + 2;
  }
  if (popUp->collectNow) {
    popUp->collectNow->SetActive(true);
    engine::RectTransform::Of(popUp->collectNow.Get())->SetAnchoredPosition({0, -720});
  }
}

// --- doubling ---

void RewardLayer::OpenRV(GameObject* pressed) {
  if (videoAsked_ || doubled_ || collected_) return;  // one press until the answer
  // Set before the request, because DidWatchRV may run inside it and clear the flag; setting it
  // afterwards would block further presses.
  videoAsked_ = true;
  SkipItButton* ticket = pressed ? pressed->GetComponent<SkipItButton>() : nullptr;
  // The answer may come at once, inside the call.
  const bool asked = AdsGameManager::ShowRewardedVideo(
      engine::Callback<bool>::Method(this, &RewardLayer::DidWatchRV), kVideoPlacement, ticket);
  // A request that was turned down frees the button here, so the player can press again.
  if (!asked) videoAsked_ = false;
}

void RewardLayer::DidWatchRV(bool watched) {
  videoAsked_ = false;
  if (doubled_ || collected_) {
    AdsGameManager::KeepTicket();  // the showing is over: nothing is doubled, nothing spent
    return;
  }
  // A video that was not watched to its reward leaves doubled_ unset, so the player may ask once
  // more.
  if (!watched) return;
  doubled_ = true;  // once per showing
  if (popUp && popUp->RV) popUp->RV->SetActive(false);
  // Every cell's extra is written before any is credited: a crash keeps the doubling whole.
  videoDoubling_ = true;
  // While videoDoubling_ is set, MultiplyReward adds to this list instead of crediting, so the
  // list must start empty and be credited after the loop.
  videoExtras_.clear();
  for (RewardItem* cell : ShownCells()) MultiplyReward(cell, 2, PlacementType::RV);
  videoDoubling_ = false;
  // A ticket that stood in for the video is spent in the same write as the doubling.
  if (auto ticket = AdsGameManager::TakeTicket()) videoExtras_.push_back(*ticket);
  GrantJournal::CreditExtras(grantId_, videoExtras_);
  videoExtras_.clear();
}

// Raises the amount on the cell and settles the credit in one of two ways: a video doubling puts
// the extra in videoExtras_ for DidWatchRV, a badge credits its line in the journal. Once
// collected, neither happens, so a badge landing late changes nothing here.
void RewardLayer::MultiplyReward(RewardItem* cell, int multiplier, PlacementType placement) {
  if (!cell || collected_) return;
  const int before = cell->GetValue();
  cell->UpdateReward(multiplier * before, true);
  const int kind = cell->GetRewardType();
  // The extra is what is added to the amount shown: 50 coins doubled give 100 and an extra of 50.
  // If an x2 badge landed first, the video starts from 100 and adds 100.
  const int extra = cell->GetValue() - before;
  if (videoDoubling_) {
    videoExtras_.push_back(GrantJournal::ExtraLine(kind, extra, cell->cellIndex, PlacementType::FreeChest, "RV"));
  } else {
    // A badge: its line was written with the showing, so it is credited once, landed or not.
    (void)placement;
    GrantJournal::CreditBadge(grantId_, cell->cellIndex, multiplier);
  }
  // UpdateReward leaves the old amount in the label without its prefix. Coins count up from it,
  // and a booster's label is written anew: 3 doubled reads "x6". Bar kinds were already redrawn
  // there.
  if (kind == 0) {
    cell->RunAnim(before, 1.0f);
  } else if (kind != 4 && kind != 12 && cell->Text && !RewardItem::UsesBar(kind)) {
    cell->Text->SetText(RewardItem::Prefix(kind) + std::to_string(cell->GetValue()));
  }
}

// --- collection ---

void RewardLayer::AnimateRewardToPlace(RewardItem* cell) {
  // This is movement only; no amount changes here. Coins have an animation of their own, and the
  // other kinds fly to the play button unless a better target for the kind is present.
  MenuManager* menu = MenuManager::Instance();
  if (!menu || !cell) return;
  const int kind = cell->GetRewardType();
  if (kind == 0) {
    menu->DoCoinAnimation(5, cell->transform().position(), {}, 1.0f);
    return;
  }
  engine::Transform* target = menu->PlayButtonTransform ? &menu->PlayButtonTransform->transform() : nullptr;
  TopBar* bar = TopBar::Instance();
  // The indicator must be active in the scene to be a target; otherwise kind 4 keeps the play
  // button.
  if (kind == 4 && bar && bar->AvatarCustomizationIndicator && bar->AvatarCustomizationIndicator->activeInHierarchy()) {
    target = &bar->AvatarCustomizationIndicator->transform();
  } else if (kind == 5 && menu->PaintNav) {
    target = &menu->PaintNav->transform();
  } else if (kind == 6 && bar && bar->LiveIcon) {
    target = &bar->LiveIcon->transform();
  }
  // Double rewards land on the play button, whose badge then shows the new period.
  const bool doubleRewards = kind == static_cast<int>(RewardType::X2Reward);
  if (target) {
    menu->CopyAndMove(cell->gameObject(), target,
                      doubleRewards ? engine::Callback<>::Method(menu, &MenuManager::UpdatePlayButton2xRewards)
                                    : engine::Callback<>{});
  }
}

// Flies the rewards to their places in the menu, runs the finish callback and ends the showing. In
// the game scene the flights are left out and the rest is the same.
void RewardLayer::CollectRewards() {
  if (!popUp || collected_) return;  // a second collection is ignored
  if (!isGameScene) {
    MenuManager* menu = MenuManager::Instance();
    // Returns before collected_ is set, so a later call can still collect.
    if (!menu) return;
    // A single reward has a count of 0 and is passed over here; it flies only if a target was
    // given, in the step below.
    if (rewardsCount > 0) {
      for (RewardItem* cell : ShownCells()) AnimateRewardToPlace(cell);
    }
    if (targetOneReward && popUp->OneReward) {
      menu->CopyAndMove(popUp->OneReward->gameObject(), &targetOneReward->transform(), {});
    }
  }
  // Set before the callback runs, so a call back into this method, a late badge or a late video
  // answer changes nothing.
  collected_ = true;
  {
    GrantJournal::Scope scope(grantId_);
    engine::Callback<> finish = OnFinishReward;
    // Emptied before the call, so this callback cannot run again and one stored during the call is
    // not wiped.
    OnFinishReward = {};
    finish.Invoke();
  }
  // The entry is closed after the callback has returned; if the game stops before that, it is
  // still open in the journal.
  GrantJournal::Close(grantId_);
  grantId_ = 0;
  engine::Objects::Destroy(popUp->gameObject());
  // Delayed steps still waiting, such as the landing of a chest or the reveal in OpenBundle, test
  // popUp and stop when it is null.
  popUp = nullptr;
}

void RewardLayer::OnDestroy() {
  // A showing that ends without its collection (the scene closed) stays in the journal: the
  // next menu finishes it.
  if (chessJump) chessJump->Kill();
}
