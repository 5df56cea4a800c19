#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "LooksAndLanguages.h"
#include "MenuWindowTest.h"
#include "ScreenCheck.h"
#include "core/Localization.h"
#include "engine/core/Objects.h"
#include "engine/storage/Prefs.h"
#include "menu/MenuFixture.h"
#include "menu/MenuManager.h"
#include "menu/LivesButton.h"
#include "menu/MenuScene.h"
#include "menu/SettingsUI.h"
#include "shop/PiggyBankManager.h"
#include "shop/ShopManager.h"
#include "shop/ShopProductTable.h"
#include "shop/ShopScreen.h"

using namespace engine;

namespace {

// The menu's screens drawn off screen and read as a player would: no button, icon or label
// covers another, texts stay inside their panel and stand out from what is drawn behind them.
class ScreenLegibilityTest : public MenuFixture, public testing::WithParamInterface<Look> {
 protected:
  static constexpr int kWidth = 540, kHeight = 960;

  void SetUp() override {
    MenuFixture::SetUp();
    SpeakTheLanguageOf(GetParam());
    for (std::string_view name : ShopScreen::AllRows()) sdk->prices[ShopProductTable::Id(name)] = "$4.99";
    GameObject::Create("ShopManager")->AddComponent<ShopManager>();
    Step();
    ASSERT_TRUE(window.Open("screens test", kWidth, kHeight, WindowBackend::Mode::Offscreen));
    Prefs::SetInt("DARKMODE_ON", GetParam().dark ? 1 : 0);
    StoreLives(5);
  }
  void TearDown() override {
    window.Close();
    MenuFixture::TearDown();
  }
  std::string Shot(const std::string& name) {
    return MenuShotPath(name + "_" + GetParam().language + (GetParam().dark ? "_dark" : ""));
  }
  // Whether `shown` is the format `format` with each "{n}" filled in.
  static bool Fills(const std::string& format, const std::string& shown) {
    std::vector<std::string> pieces(1);
    for (size_t i = 0; i < format.size(); ++i) {
      const size_t close = format.find('}', i);
      if (format[i] == '{' && close != std::string::npos && close > i + 1 &&
          std::all_of(format.begin() + static_cast<long>(i) + 1, format.begin() + static_cast<long>(close),
                      [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; })) {
        pieces.emplace_back();
        i = close;
      } else {
        pieces.back() += format[i];
      }
    }
    if (pieces.size() == 1) return false;  // not a format
    // What fills a place is a number: no letters in it.
    auto noWords = [&](size_t from, size_t to) {
      return std::none_of(shown.begin() + static_cast<long>(from), shown.begin() + static_cast<long>(to),
                          [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
    };
    if (shown.compare(0, pieces.front().size(), pieces.front()) != 0) return false;
    size_t at = pieces.front().size();
    for (size_t p = 1; p + 1 < pieces.size(); ++p) {
      const size_t found = shown.find(pieces[p], at);
      if (found == std::string::npos || !noWords(at, found)) return false;
      at = found + pieces[p].size();
    }
    const std::string& last = pieces.back();
    return shown.size() >= at + last.size() && shown.compare(shown.size() - last.size(), last.size(), last) == 0 &&
           noWords(at, shown.size() - last.size());
  }
  // Texts under root that are not in the current language's table: every word a player reads
  // comes from it (numbers, the version and the languages' own names aside).
  static std::vector<std::string> Untranslated(GameObject* root, const std::vector<std::string>& ownNames) {
    std::set<std::string> table;
    const std::string language = Localization::Instance()->language;
    for (const Localization::Language& l : Localization::Instance()->actualPool->languages) {
      if (l.language != language) continue;
      for (const Localization::Pair& pair : l.dictionaries) table.insert(pair.value);
    }
    auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    std::vector<std::string> faults;
    for (Text* text : screen_check::ShownTexts(root)) {
      const std::string shown = text->PlainText();
      const bool words = std::any_of(shown.begin(), shown.end(), letter);
      const bool own = std::find(ownNames.begin(), ownNames.end(), shown) != ownNames.end();
      const bool version = shown.size() > 1 && shown[0] == 'v' && std::isdigit(static_cast<unsigned char>(shown[1]));
      const bool filled = std::any_of(table.begin(), table.end(), [&](const std::string& f) { return Fills(f, shown); });
      if (words && !own && !version && !table.count(shown) && !filled) {
        faults.push_back(screen_check::PathOf(text->gameObject(), root) + ": " + shown);
      }
    }
    return faults;
  }
  void ClickAt(Vector2 point) {
    ClickThroughInput(point, [this](int frames) { Step(frames); });
  }
  // Every check on the screen under root, its texts held to the panel.
  void ExpectReadable(GameObject* root, GameObject* panel, const std::string& shot) {
    ASSERT_NE(root, nullptr);
    Step(2);
    PixelImage image = window.ReadPixels();
    window.Screenshot(Shot(shot));
    EXPECT_EQ(screen_check::Faults(root, panel, image), "") << shot;
  }

  WindowBackend window;
};

TEST_P(ScreenLegibilityTest, TheTopBarWithAFourDigitBalance) {
  OpenMenu();
  economy->SetCoinsNoTrack(1250 - economy->GetCoins());
  StepSeconds(1);
  ExpectReadable(Objects::Find("MenuCanvas/TopBar"), nullptr, "screen_topbar");
}

TEST_P(ScreenLegibilityTest, TheSettingsPanel) {
  OpenMenu();
  StepSeconds(1);
  MenuManager::Instance()->ShowSettings();
  StepSeconds(0.5);
  GameObject* settings = Objects::Find(std::string(MenuScene::kCanvas) + "/" + MenuScene::kSettingsPopup);
  ASSERT_NE(settings, nullptr);
  GameObject* box = settings->transform().Find("Box")->gameObject();
  ExpectReadable(settings, box, "screen_settings");
  EXPECT_EQ(screen_check::Lines(Untranslated(box, settings->GetComponent<SettingsUI>()->Languages)), "");
  EXPECT_EQ(screen_check::Lines(Untranslated(Objects::Find("MenuCanvas/BottomBar"), {})), "") << "the tabs";
  // What Restore and Privacy say after a press reads as well, in the player's language.
  SettingsUI* ui = settings->GetComponent<SettingsUI>();
  ui->RestorePurchases();
  ui->ShowGDRB();
  ExpectReadable(settings, box, "screen_settings_restored");
  EXPECT_EQ(screen_check::Lines(Untranslated(box, ui->Languages)), "");
}

TEST_P(ScreenLegibilityTest, TheRedMessageOverThePage) {
  OpenMenu();
  StepSeconds(1);
  LivesButton::Instance()->GetLives();  // at the maximum: the red "full" message
  Step();
  GameObject* message = nullptr;
  for (RectTransform* rect : Objects::FindObjectsOfType<RectTransform>()) {
    if (rect->gameObject()->name() == "RedMessage" && rect->gameObject()->activeInHierarchy()) message = rect->gameObject();
  }
  ExpectReadable(message, message, "screen_red_message");
}

TEST_P(ScreenLegibilityTest, TheShopPageExpanded) {
  OpenMenu();
  StepSeconds(1);
  ClickAt(ScreenCentreOf(MenuScene::TabPath(0)));
  StepSeconds(1.5);
  const std::string page = std::string(MenuScene::kPageContent) + "/ShopPage";
  ClickAt(ScreenCentreOf((page + "/" + ShopScreen::kExpandButton).c_str()));
  StepSeconds(0.5);
  // Each row in view on its own (the rows below scroll into view under the mask).
  for (const char* row : {"Row_beginnerspackage", "Row_sweet", "Row_tasty", "Row_master", "Row_mega"}) {
    SCOPED_TRACE(row);
    GameObject* go = Objects::Find(row);
    ASSERT_NE(go, nullptr);
    ExpectReadable(go, go, std::string("screen_shop_") + row);
  }
}

TEST_P(ScreenLegibilityTest, ThePiggyBanksProgressPanelFillingAndFull) {
  game().Level = 19;
  PlayerNamed();
  Prefs::SetInt(PiggyBankManager::kIsPiggyBankActive, 1);
  Prefs::SetInt(PiggyBankManager::kPiggyBankFullPopupLevel, 100);
  Prefs::SetInt(PiggyBankManager::kPiggyBankRVPopupLevel, 100);  // the bank's own panel, not the video offer
  ABTestManager::PiggyBankConfig.PiggyBankTweakOptimization = false;
  sdk->prices[ShopProductTable::Id("piggybank")] = "$4.99";
  for (int coins : {500, 1000}) {  // the break button greyed with its reason, then free
    SCOPED_TRACE(coins);
    game().PiggyBankCoins = coins;
    OpenMenu();
    StepSeconds(1);
    PiggyBankManager* piggy = PiggyBankManager::Instance();
    ASSERT_NE(piggy, nullptr);
    piggy->ToggleProgressPanel(true);
    StepSeconds(0.5);
    GameObject* panel = Objects::Find(PiggyBankManager::kProgressPanel);
    ASSERT_NE(panel, nullptr);
    GameObject* body = panel->transform().Find("Body")->gameObject();
    ExpectReadable(panel, body, "screen_piggy_progress_" + std::to_string(coins));
    EXPECT_EQ(screen_check::Lines(Untranslated(body, {})), "");
  }
}

INSTANTIATE_TEST_SUITE_P(LooksAndLanguages, ScreenLegibilityTest,
                         LooksAndLanguages(), LookName);

}  // namespace
