#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/present/Assets.h"
#include "engine/sdk/DesktopPublisherSdk.h"
#include "engine/storage/DataFolder.h"
#include "support/EngineTest.h"

namespace {

using engine::DesktopPublisherSdk;

class Listener : public engine::PurchaseListener {
 public:
  void OnPurchaseComplete(const engine::StoreProduct& product, const engine::PurchaseReceipt& receipt) override {
    completed.push_back(product);
    restored = receipt.isRestoration.value_or(true);
  }
  void OnPurchaseFailure(engine::PurchaseFailure reason, const engine::StoreProduct& product) override {
    failures.push_back({reason, product.productId});
  }
  std::vector<engine::StoreProduct> completed;
  std::vector<std::pair<engine::PurchaseFailure, std::string>> failures;
  // Starts as true, and a receipt without the flag also sets true, so a check for false passes
  // only after a receipt that says so explicitly.
  bool restored = true;
};

std::vector<nlohmann::json> ReadLines(const std::string& path) {
  // A file that cannot be opened gives an empty list, while a line that is not complete JSON makes
  // parse throw and fails the test.
  std::ifstream in(path);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

class DesktopPublisherSdkTest : public EngineTest {};

TEST_F(DesktopPublisherSdkTest, IsTheDefaultOfEveryRun) {
  EXPECT_NE(dynamic_cast<DesktopPublisherSdk*>(&engine::PublisherSdk::Current()), nullptr);
}

TEST_F(DesktopPublisherSdkTest, StartsAtOnceAndAdvertsComplete) {
  DesktopPublisherSdk sdk;
  bool started = false;
  sdk.Initialize([&](const engine::SdkInitResult& r) { started = r.analyticsConsentGranted; });
  // No frame is stepped in between: Initialize has to call back before it returns, and the advert
  // calls below do the same.
  EXPECT_TRUE(started);
  bool rewarded = false;
  int interstitials = 0;
  sdk.ShowRewardedVideo([&](bool ok) { rewarded = ok; }, "any");
  sdk.ShowInterstitial([&] { ++interstitials; }, false, "");
  EXPECT_TRUE(rewarded);
  EXPECT_EQ(interstitials, 1);
  EXPECT_TRUE(sdk.IsRewardedVideoAvailable());
}

TEST_F(DesktopPublisherSdkTest, SellsFromTheProductTable) {
  DesktopPublisherSdk sdk;
  sdk.Initialize(nullptr);
  Listener listener;
  sdk.SetPurchaseListener(&listener);
  const std::string coins = "com.pemberlin.orbilune.coin200";
  EXPECT_EQ(sdk.LocalizedPrice(coins), "$1.99");
  sdk.Purchase(coins);
  // An id missing from the table must still be answered, through the failure callback and with the
  // id that was asked for.
  sdk.Purchase("no.such.product");
  ASSERT_EQ(listener.completed.size(), 1u);
  EXPECT_EQ(listener.completed[0].productId, coins);
  EXPECT_FALSE(listener.restored);
  ASSERT_EQ(listener.failures.size(), 1u);
  EXPECT_EQ(listener.failures[0].first, engine::PurchaseFailure::ProductUnavailable);
}

// Each start is a new store: its ids must not repeat those of a run before, which the records
// have already credited (and would then only acknowledge).
TEST_F(DesktopPublisherSdkTest, TransactionIdsNeverRepeatAcrossRuns) {
  const std::string coins = "com.pemberlin.orbilune.coin200";
  std::vector<std::string> ids;
  for (int run = 0; run < 3; ++run) {
    // A new object per pass stands for a restart. The number at the end of the id starts again at
    // 1 each time, so the part before it has to differ between runs.
    DesktopPublisherSdk sdk;
    Listener listener;
    sdk.SetPurchaseListener(&listener);
    sdk.Purchase(coins);
    sdk.Purchase(coins);
    ASSERT_EQ(listener.completed.size(), 2u);
    for (const auto& product : listener.completed) {
      EXPECT_EQ(product.transactionId.rfind("desktop-", 0), 0u) << product.transactionId;
      // Two purchases per run make the parity of ids.size() tell which one this is: in the second
      // run the sizes are 2 and 3, so the endings are -1 and -2.
      EXPECT_TRUE(product.transactionId.ends_with(ids.size() % 2 == 0 ? "-1" : "-2")) << product.transactionId;
      ids.push_back(product.transactionId);
    }
  }
  // std::unique only finds neighbours that are equal, hence the sort; it returns the end iterator
  // when nothing was dropped.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
}

TEST_F(DesktopPublisherSdkTest, AProductTableThatCannotBeReadSellsNothing) {
  TempDir assets;
  std::filesystem::create_directories(assets.path() / "Store");
  engine::Assets::SetRoot(assets.str());
  struct Row {
    const char* name;
    const char* table;  // null: no file
    const char* log;
  } rows[] = {
      {"no table", nullptr, "no product table"},
      {"not JSON", "{\"products\": [", "is malformed"},
      {"no product list", R"({"products": 3})", "is malformed"},
      {"an entry without an id", R"({"products": [{"price": "$1"}]})", "without an id"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Two neighbouring rows expect the same message, so without this the second could pass on the
    // first one's log entry.
    engine::Log::Clear();
    std::filesystem::remove(assets.path() / "Store/Products.json");
    if (row.table) std::ofstream(assets.path() / "Store/Products.json") << row.table;
    DesktopPublisherSdk sdk;
    Listener listener;
    sdk.SetPurchaseListener(&listener);
    sdk.Purchase("com.pemberlin.orbilune.coin200");
    EXPECT_TRUE(listener.completed.empty());
    // Even with no usable table the listener hears back exactly once, so a caller waiting for an
    // answer is not left hanging.
    EXPECT_EQ(listener.failures.size(), 1u);
    EXPECT_TRUE(engine::Log::Contains(row.log));
  }
}

TEST_F(DesktopPublisherSdkTest, RemoteConfigurationFile) {
  struct Row {
    const char* name;
    const char* file;  // null: no file
    bool found;
    const char* log;
  } rows[] = {
      {"no file", nullptr, false, "no remote configuration file"},
      {"not JSON", "{\"EconomyConfig\":", false, "is not a JSON object"},
      {"not an object", "[1,2]", false, "is not a JSON object"},
      {"member not an object", R"({"EconomyConfig":5})", false, "is not an object; ignored"},
      {"present", R"({"EconomyConfig":{"Booster":120}})", true, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    engine::Log::Clear();
    engine::DataFolder::Delete("remote_config.json");
    if (row.file) engine::DataFolder::WriteAllText("remote_config.json", row.file);
    DesktopPublisherSdk sdk;
    sdk.Initialize(nullptr);
    // The result is the member's value as JSON text, which is why the test parses it again.
    std::optional<std::string> got = sdk.RemoteConfig("EconomyConfig");
    EXPECT_EQ(got.has_value(), row.found);
    if (got) {
      EXPECT_EQ(nlohmann::json::parse(*got)["Booster"], 120);
    }
    if (row.log) {
      EXPECT_TRUE(engine::Log::Contains(row.log));
    }
    // A name the file does not contain gives nothing, even in the row where the file is valid.
    EXPECT_FALSE(sdk.RemoteConfig("GlobalConfig"));
  }
}

TEST_F(DesktopPublisherSdkTest, AnalyticsAreAppendedAsJsonLines) {
  DesktopPublisherSdk sdk;
  sdk.TrackGameStarted({{"level", "3"}});
  sdk.TrackCustomEvent("near_win", {{"goals_left", 2}}, "", {0}, engine::SdkJson::object());
  sdk.TrackItemTransaction({{"balance", 5.0}});
  // The SDK object is still alive here, so each line has to reach the file when it is tracked and
  // not when the object is destroyed.
  auto lines = ReadLines(engine::DataFolder::Root() + "/analytics.jsonl");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "game_started");
  EXPECT_EQ(lines[0]["data"]["level"], "3");
  EXPECT_EQ(lines[1]["data"]["name"], "near_win");
  EXPECT_EQ(lines[1]["data"]["properties"]["goals_left"], 2);
  EXPECT_EQ(lines[2]["event"], "item_transaction");
}

TEST_F(DesktopPublisherSdkTest, AnalyticsPastTheirSizeGoAsideOnceAndANewFileBegins) {
  const std::string root = engine::DataFolder::Root();
  {
    // An earlier run left a file already at the size kept.
    std::ofstream(root + "/analytics.jsonl") << std::string(200, 'x') << "\n";
  }
  DesktopPublisherSdk::Options options;
  options.analyticsKeptBytes = 256;
  for (int run = 0; run < 2; ++run) {  // a restart counts from the file as it is
    DesktopPublisherSdk sdk(options);
    // The first run writes levels 0 to 4 and the second 5 to 9, so the level numbers show where
    // the log was split.
    for (int i = 0; i < 5; ++i) sdk.TrackGameStarted({{"level", std::to_string(run * 5 + i)}});
  }
  // The 200 x characters are not JSON and would make ReadLines throw. Both reads succeeding means
  // that the old content was first set aside and then replaced by a later set-aside file.
  auto kept = ReadLines(root + "/analytics.jsonl");
  auto aside = ReadLines(root + "/analytics.jsonl.1");
  ASSERT_FALSE(kept.empty());
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(kept.back()["data"]["level"], "9") << "the newest line is in the file in use";
  EXPECT_LE(std::filesystem::file_size(root + "/analytics.jsonl"), 256u);
  EXPECT_LE(std::filesystem::file_size(root + "/analytics.jsonl.1"), 256u) << "the first set-aside file was replaced";
  // The two files must join without a gap: if the set-aside file ended at level 6, the current one
  // would have to begin at 7.
  EXPECT_EQ(std::stoi(aside.back()["data"]["level"].get<std::string>()) + 1,
            std::stoi(kept.front()["data"]["level"].get<std::string>()))
      << "no line is lost between the two files";
}

TEST_F(DesktopPublisherSdkTest, StoredGameCountLastsAcrossRuns) {
  // The temporary object is gone at the end of this statement, so the count can only come back
  // from storage after the restart.
  DesktopPublisherSdk().SetStoredGameCount(4);
  Restart();
  EXPECT_EQ(DesktopPublisherSdk().StoredGameCount(), 4);
}

}  // namespace
