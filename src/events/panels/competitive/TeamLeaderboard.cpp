/*
 * Puts a two-page team board on the Ranks page. Build finds the teams tab, adds the component, the
 * two page buttons and one sample row per page; Start then clones each sample row ten times and
 * fills the copies. SwitchPage decides which page box is active and which button carries the
 * selected art, and both Start and the buttons go through it.
 */
#include "events/panels/competitive/TeamLeaderboard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/present/ui/Button.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/RectTransform.h"
#include "events/competitive/WorldLeaderboardUtils.h"
#include "events/panels/competitive/LeaderboardBanner.h"
#include "menu/MenuStyle.h"
#include "menu/MenuWidgets.h"
#include "meta/profile/PlayerInfo.h"

using engine::GameObject;
using W = MenuWidgets;

namespace {

constexpr engine::LogTag kLogTag{"TeamLeaderboard"};
constexpr float kPanelWidth = 900, kPanelHeight = 1100, kPanelY = -230;
constexpr float kButtonsY = kPanelHeight / 2 - 60, kRowSpan = 96, kRowWidth = 860;
constexpr engine::Vector2 kButtonSize{300, 90};

}  // namespace

void TeamLeaderboard::Build(const MenuEvents::Places& places) {
  if (!places.ranksPage) return;
  engine::Transform* panelTransform = places.ranksPage->transform().Find("TeamsPanel");
  if (!panelTransform) {
    engine::Log::Warning(kLogTag, "the Ranks page has no teams tab; the team leaderboard is not built");
    return;
  }
  const auto& colours = MenuStyle::palette;
  const auto& sizes = MenuStyle::spacing;
  GameObject* panel = panelTransform->gameObject();
  engine::RectTransform::Of(panel)->SetSizeDeltaAndAnchoredPosition({kPanelWidth, kPanelHeight}, {0, kPanelY});
  GameObject* holder = W::Group("TeamLeaderboard", panel);
  auto* teams = holder->AddComponent<TeamLeaderboard>();
  // The button closures hold this Ref and test it, so a press after the board is gone does
  // nothing.
  engine::Ref<TeamLeaderboard> self = teams;
  const auto pageButton = [&](const char* name, const char* label, float x, int page) {
    engine::Button* button = W::Button(name, holder, label, {x, kButtonsY}, kButtonSize, colours.text, [self, page] {
      if (self) self->SwitchPage(page);
    }, sizes.smallFont);
    return button->GetComponent<engine::Image>();
  };
  teams->button1 = pageButton("WorldButton", "World", -160, 1);
  teams->button2 = pageButton("CountryButton", "Country", 160, 2);
  // With buttons at y 490 and 90 high the list starts at 490 - 45 - 20 = 425. Ten rows of 96 take
  // 960, so it ends at -535, just inside the panel's lower edge at -550.
  const float listTop = kButtonsY - kButtonSize.y / 2 - 20;
  const float listHeight = kRowSpan * kRows;
  const auto page = [&](const char* name, engine::Ref<LeaderboardBanner>& row) {
    GameObject* box = W::Box(name, holder, {kRowWidth, listHeight}, {0, listTop - listHeight / 2});
    row = LeaderboardBanner::Make(box, "Row", {kRowWidth, kRowSpan - 8});
    return box;
  };
  teams->worldPage = page("WorldPage", teams->tempLeaderW);
  teams->countryPage = page("CountryPage", teams->tempLeaderTeam);
}

void TeamLeaderboard::Start() {
  // page_ is 0 until this call, which sets both page boxes and both button sprites to a matching
  // state.
  SwitchPage(1);
  const PlayerInfo* info = PlayerInfo::Instance();
  const std::string country = info ? info->countryCode : "";
  const auto fill = [](LeaderboardBanner* row, std::vector<engine::Ref<LeaderboardBanner>>& rows, bool world,
                       const std::string& code) {
    if (!row) return;
    // Row positions count from the centre of the page box, so half its height is the top edge. For
    // a box 960 high, row 1 sits at 480 - 48 = 432 and row 10 at 480 - 912 = -432.
    const float top = engine::RectTransform::Of(row->transform().parent()->gameObject())->sizeDelta().y / 2;
    for (int r = 1; r <= kRows; ++r) {
      LeaderboardBanner* copy = row->Clone(row->transform().parent()->gameObject());
      engine::RectTransform::Of(copy->gameObject())->SetAnchoredPosition({0, top - kRowSpan * (static_cast<float>(r) - 0.5f)});
      copy->SetData(r, WorldLeaderboardUtils::TeamScore(r, world), kTeamName, code, false, 0, 0);
      // Rows are appended from rank 1 down, which gives Rows its order from the top.
      rows.emplace_back(copy);
    }
  };
  fill(tempLeaderW.Get(), world_, true, "");
  fill(tempLeaderTeam.Get(), country_, false, country);
}

void TeamLeaderboard::SwitchPage(int page) {
  // Refused before page_ changes, so the page shown and the number kept stay in step.
  if (page != 1 && page != 2) {
    engine::Log::Warning(kLogTag, "no team page " + std::to_string(page));
    return;
  }
  page_ = page;
  if (worldPage) worldPage->SetActive(page == 1);
  if (countryPage) countryPage->SetActive(page == 2);
  if (button1) button1->SetSprite(page == 1 ? buttonSelect : buttonDeSelect);
  if (button2) button2->SetSprite(page == 2 ? buttonSelect : buttonDeSelect);
}
