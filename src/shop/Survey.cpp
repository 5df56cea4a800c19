/*
 * Invites eligible players to a web survey and pays coins for opening it. Start shows the pop-up
 * when the done mark, the country and the level allow it. Accepting opens the link, journals the
 * reward and schedules the closing and the coin animation; declining only closes. The done mark
 * and the next level threshold are kept in Prefs, where the next Start reads them.
 */
#include "shop/Survey.h"

#include <cctype>

#include "core/AnalyticsUserIdHelper.h"
#include "data/DebugHack.h"
#include "core/DeviceUtils.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/present/ui/Image.h"
#include "engine/present/ui/Text.h"
#include "engine/present/device/Browser.h"
#include "engine/storage/Prefs.h"
#include "menu/GrantJournal.h"
#include "menu/MenuManager.h"
#include "core/ui/PanelStyle.h"
#include "core/ui/PanelWidgets.h"

namespace {
constexpr engine::LogTag kLogTag{"Survey"};
}  // namespace

using engine::GameObject;
using engine::Prefs;
using W = PanelWidgets;

namespace {

int Level() {
  const auto* game = DataManager::Get<Game::Scripts::Data::GameData>();
  return game ? game->Level : 0;
}

// Query-parameter escaping: the id is ours, but nothing in it may change the address.
std::string Escaped(const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // Unsigned, because isalnum does not accept negative values and c >> 4 must stay within kHex. A
  // space (0x20) becomes %20.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

}  // namespace

bool Survey::IsEligibleCountry(const std::string& country) {
  // The whole string must match, so "en_US" or "Us" is not eligible.
  for (const char* c : {"US", "us", "GB", "gb", "AU", "au", "NZ", "nz"}) {
    if (country == c) return true;
  }
  return false;
}

std::string Survey::Link() {
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. It is case-sensitive.
  if (SurveyAddress.rfind("https://", 0) != 0) {
    engine::Log::Error(kLogTag, "the survey address is not an HTTPS address; not opened");
    return {};
  }
  return SurveyAddress + "?playerid=" + Escaped(AnalyticsUserIdHelper::GetUserId());
}

void Survey::Start() {
  if (Prefs::GetInt(kSurveyDone, 0) != 0) return;
  // The debug switch stands in for the country only; the level condition still holds.
  const bool eligible =
      IsEligibleCountry(DeviceUtils::GetLocale()) || Prefs::GetInt(DebugHack::kDebugHackKey, 0) == 1;
  // With nothing stored, the first invitation comes at Level 100 (101 > 100). Closed there, it
  // stores 120 and returns at Level 120 (121 > 120).
  if (eligible && Level() + 1 > Prefs::GetInt(kCloseSurvey, kDefaultThreshold)) OpenSurvey();
}

void Survey::OpenSurvey() {
  if (dim) dim->SetActive(true);
  if (popUp) popUp->SetActive(true);
}

void Survey::OpenLink() {
  if (Prefs::GetInt(kSurveyDone, 0) != 0) return;  // a second tap pays nothing
  const std::string link = Link();
  if (link.empty()) {
    // Without a usable address nothing is paid and the done mark stays unset, so the invitation
    // comes back after the usual wait.
    CloseSurvey();
    return;
  }
  engine::Browser::OpenURL(link);
  // The coins and the done mark go to the records together, so a game killed right after the
  // link opened neither loses the coins nor pays them twice.
  GrantJournal::Line coins = GrantJournal::BaseLine(CollectionRewardItem(CollectionRewardItem::CollectionRewardType::Coins, kCoins).kind(), kCoins);
  coins.Placement = static_cast<int>(PlacementType::Survey);
  coins.SubPlacement = "Survey";
  const int id = GrantJournal::Open({coins}, {{kSurveyDone, 1}});
  GrantJournal::CreditAll(id, true);
  GrantJournal::Close(id);
  // The pop-up goes first and the coins fly 0.05 seconds later, when the dim no longer covers the
  // menu.
  engine::Scheduler::After(0.15, [this] { CloseSurvey(); }, this);
  engine::Scheduler::After(0.2, [this] { AddCoins(); }, this);
}

void Survey::AddCoins() {
  // The coins were credited when the link opened; this shows them arriving.
  if (MenuManager* menu = MenuManager::Instance()) {
    menu->DoCoinAnimation(10, {}, {}, 0.5f);
    menu->UpdateCoinText();
  }
}

void Survey::CloseSurvey() {
  // This runs after accepting too, but there the done mark stops Start before the threshold is
  // read.
  Prefs::SetInt(kCloseSurvey, Level() + kPostponeLevels);
  if (dim) dim->SetActive(false);
  if (popUp) popUp->SetActive(false);
}

Survey* Survey::Build(GameObject* canvas) {
  const PanelStyle::Palette& colours = PanelStyle::palette;
  const PanelStyle::Spacing& sizes = PanelStyle::spacing;
  GameObject* holder = W::Fill(kPopup, canvas, engine::Color::Clear());
  // The holder fills the canvas and stays active while the pop-up is hidden, so it must not take
  // the menu's touches.
  W::LetTouchesThrough(holder);
  auto* survey = holder->AddComponent<Survey>();
  // The buttons test this handle before they call the survey.
  engine::Ref<Survey> self = survey;
  survey->dim = W::Fill("Dim", holder, colours.blocker);
  GameObject* card = W::Panel("PopUp", holder, {880, 900}, colours.popup);
  survey->popUp = card;
  W::Label("Title", card, "Your opinion counts", {0, 340}, {820, 110}, sizes.titleFont, colours.darkText);
  W::Label("Text", card, "Answer a short survey on the web and tell us what you think of the game.", {0, 160},
           {780, 220}, sizes.labelFont, colours.darkText);
  GameObject* reward = W::Panel("Reward", card, {420, 120}, colours.page, {0, -20});
  W::Picture("Coin", reward, {80, 80}, {-140, 0}, "CoinYellowCircle");
  W::Label("Value", reward, "+" + std::to_string(kCoins), {40, 0}, {300, 110}, sizes.titleFont, colours.coin);
  W::Button("AcceptButton", card, "Take the survey", {0, -200}, {620, 150}, colours.play, [self] {
    if (self) self->OpenLink();
  });
  W::Button("DeclineButton", card, "Not now", {0, -360}, {380, 110}, colours.button, [self] {
    if (self) self->CloseSurvey();
  }, sizes.smallFont);
  // Only the two children are hidden; the holder stays active with its Survey, whose Start decides
  // whether to show them.
  survey->dim->SetActive(false);
  card->SetActive(false);
  return survey;
}
