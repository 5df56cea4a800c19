/*
 * Polls the paged view once a frame and lets a change of its page drive the rest. A tap only asks
 * the view to turn; Update then notices the new page and calls OpenPage, just as it does after a
 * scroll. OpenPage reports the page, fills it if needed, and starts the title and tab animations.
 */
#include "menu/BotBanner.h"

#include "data/ABTestManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/present/tween/Tweens.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/PagedScrollView.h"
#include "engine/present/ui/RectTransform.h"
#include "engine/present/ui/UiTweens.h"
#include "menu/MenuManager.h"

namespace {
constexpr engine::LogTag kLogTag{"BotBanner"};
}  // namespace

void BotBanner::SetPage(int value) {
  if (!scroll) {
    engine::Log::Warning(kLogTag, "no paged view to turn");
    return;
  }
  scroll->SnapTo(value - 1);
}

void BotBanner::Update() {
  if (!scroll) return;
  const int p = scroll->currentPage();
  if (p != currentPage) OpenPage(p);
  // The marker covers a tenth of the remaining way each frame: from 100 units off it moves 10,
  // then 9, slowing as it nears the tab. The range test covers pages that have no tab.
  if (select_ && p >= 0 && p < static_cast<int>(trans.size()) && trans[p]) {
    engine::Transform& marker = select_->transform();
    engine::Vector3 at = marker.position();
    float targetX = trans[p]->transform().position().x;
    marker.SetPosition({at.x + (targetX - at.x) * 0.1f, at.y, 0});
  }
}

void BotBanner::OpenPage(int p) {
  if (MenuManager* menu = MenuManager::Instance()) menu->TrackOpenedTabEvent(p);
  // The shop's page shown and left: the shop's opening and closing reports.
  if ((p == Shop) != shopShown_ && MenuManager::shopHooks.pageShown(p == Shop)) shopShown_ = p == Shop;
  // The flag is set even when no items object is assigned, so the filling is tried once.
  if (p == Rooms && !roomActive) {
    if (RoomsScrollItems) RoomsScrollItems->SetActive(true);
    roomActive = true;
  }
  if (p == Leaderboard && !page3Active) {
    if (page3Items) page3Items->SetActive(true);
    page3Active = true;
  }
  if (p == Leaderboard) leaderboardPageFocused.Invoke();
  if (p == Events && !page4Active) {
    if (page4Items) page4Items->SetActive(true);
    page4Active = true;
    eventsPageFocused.Invoke();
  }
  // Update compares against this value; without the assignment it would open the same page again
  // every frame.
  currentPage = p;
  if (p == Shop && shopF) shopF->SetActive(false);
  AnimateTitles(p);
  AnimateTabs(p);
}

void BotBanner::AnimateTitles(int page) {
  for (size_t i = 0; i < titles.size(); ++i) {
    engine::GameObject* title = titles[i].Get();
    if (!title) continue;
    title->SetActive(false);
    engine::Transform* header = title->transform().parent();
    if (!header) continue;
    engine::Tweens::Kill(header);
    if (engine::Image* image = header->gameObject()->GetComponent<engine::Image>()) {
      engine::Tweens::Kill(image);
      image->SetAlpha(0);
    }
    engine::Tweens::MoveLocalY(*header, 0, kMoveTime);
  }
  // A page without a title ends here, with all titles hidden and their headers on the way down.
  if (page < 0 || page >= static_cast<int>(titles.size()) || !titles[page]) return;
  titles[page]->SetActive(true);
  engine::Transform* header = titles[page]->transform().parent();
  if (!header) return;
  // Drops the move to 0 that the loop above has just started on this header, so that only the rise
  // is left.
  engine::Tweens::Kill(header);
  if (engine::Image* image = header->gameObject()->GetComponent<engine::Image>()) {
    engine::UiTweens::Fade(*image, 1, kTitleFade);
  }
  engine::Tweens::MoveLocalY(*header, kTitleRise, kMoveTime);
}

void BotBanner::AnimateTabs(int page) {
  for (size_t i = 0; i < trans.size(); ++i) {
    engine::RectTransform* tab = trans[i].Get();
    if (!tab) continue;
    engine::Tweens::Kill(tab);
    // With the default widths, five tabs take 250 + 4 * 148 = 842 whichever one is selected.
    float width = static_cast<int>(i) == page ? wSelectValue : wSelectValue_S;
    engine::UiTweens::SizeDelta(*tab, {width, kTabHeight}, kMoveTime);
  }
}
