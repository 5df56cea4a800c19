/*
 * Turns the row's numbers into label texts in one pass whose order matters: the template's amounts
 * first, then their copies for the second booster layout, then the choice of layout, and last the
 * configured coins over the template's.
 */
#include "shop/ShopItemsValues.h"


#include "core/NumberText.h"
#include "data/ABTestManager.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/TimerUtils.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Text.h"
#include "engine/time/TimeSpan.h"
#include "shop/ShopProductTable.h"

namespace {

// Switches the label's parent, so whatever shares that parent is hidden with it. The text is
// written even when hidden.
void Label(const engine::Ref<engine::Text>& label, const std::string& text, bool shown) {
  if (!label) return;
  label->SetText(text);
  if (engine::Transform* parent = label->transform().parent()) parent->gameObject()->SetActive(shown);
}

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

std::string ShopItemsValues::N0(int value) { return NumberText::N0(value); }

void ShopItemsValues::Fill() {
  Label(coinOb, N0(coins), coins >= 1);
  Label(boomOb, "x" + std::to_string(boom), boom >= 1);
  Label(rocketOb, "x" + std::to_string(rocket), rocket >= 1);
  Label(shuffleOb, "x" + std::to_string(shuffle), shuffle >= 1);
  const RRenConfigs& rooms = ABTestManager::RRenConfigs;
  // Five paint with a multiplier of 2 reads x10; with RRen off the label stays hidden whatever the
  // amount.
  const int shownPaint = paint * rooms.PaintMultiplier;
  Label(paintOb, "x" + std::to_string(shownPaint), shownPaint >= 1 && rooms.RRen);
  Show(unlimLivesOb, unlimLives);
  if (boomOb_2 && boomOb) boomOb_2->SetText(boomOb->text());
  if (rocketOb_2 && rocketOb) rocketOb_2->SetText(rocketOb->text());
  if (shuffleOb_2 && shuffleOb) shuffleOb_2->SetText(shuffleOb->text());
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  const GlobalConfig2& g2 = ABTestManager::GlobalConfig2;
  // Without loaded game data the first booster layout stays as it is.
  if (g2.PreBoostersv2 && game && game->Level >= g2.PreGameBoostersStartLevel) {
    Show(boosters_1, false);
    Show(boosters_2, true);
    Show(PreBoosters_Inf, true);
    if (PreBoosters_Inf_text) {
      PreBoosters_Inf_text->SetText(TimerUtils::GetTimerStringSmallOnly(engine::TimeSpan::FromMinutes(pregameinf_min)));
    }
  }
  // The configured coins win over the template's number; the hiding above keeps the template's.
  if (ShopProductTable::ShortName(bundle) != "deluxe") {
    // Changes the text alone, so a row with 0 template coins stays hidden even with a configured
    // amount.
    if (std::optional<int> configured = ShopProductTable::ConfiguredCoins(bundle); configured && coinOb) {
      coinOb->SetText(N0(*configured));
    }
  }
}
