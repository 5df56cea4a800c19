/*
 * Drives Nimbrel's static interface against a FakePublisherSdk that the fixture installs before
 * each test. A test first scripts how the fake will answer, then calls Nimbrel or one of its
 * helpers, and finally checks what came back through callbacks or what the fake recorded. The
 * first subscription to the init event is what starts the SDK, so the answer must be scripted
 * before it. Time passes only when a test steps it, which lets the start-up limit be checked
 * without waiting.
 */
#include <gtest/gtest.h>

#include "core/Nimbrel.h"
#include "core/QuorlanAnalyticsProvider.h"
#include "core/AnalyticsUserIdHelper.h"
#include "core/DeviceUtils.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sdk/FakePublisherSdk.h"
#include "engine/storage/Prefs.h"
#include "engine/util/Guid.h"
#include "support/EngineTest.h"

namespace {

using engine::FakePublisherSdk;

// The type's bare name doubles as the remote configuration key, so renaming it means changing the
// strings used in the configuration test as well.
struct SampleConfig {
  bool Feature = false;
  int Count = 3;
};
// This has to stand in the same namespace as the struct, because the JSON library finds the
// generated conversions by argument-dependent lookup.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SampleConfig, Feature, Count)

class NimbrelTest : public EngineTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, so the fake goes into the engine prepared for this test.
    EngineTest::SetUp();
    sdk = engine::PublisherSdk::Install(std::make_unique<FakePublisherSdk>());
  }
  // Observes only: ownership went into Install with the unique_ptr, so tests must not delete it.
  FakePublisherSdk* sdk = nullptr;
};

TEST_F(NimbrelTest, StartUpIsReportedOnceWhenTheSdkAnswers) {
  // The flags stand for ads consent, analytics consent and embargo country, in that order, as the
  // checks below read them.
  sdk->initResult = {true, false, true};
  int reports = 0;
  NimbrelInitCallbackResult got;
  Nimbrel::SubscribeOnInitFinishedEvent([&](const NimbrelInitCallbackResult& r) {
    ++reports;
    got = r;
  });
  // No step has run yet, so with an SDK that answers at once the callback fires inside the
  // subscribe call.
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(got.AdsConsentGranted());
  EXPECT_FALSE(got.AnalyticsConsentGranted());
  EXPECT_TRUE(got.IsEmbargoCountry());
  EXPECT_TRUE(Nimbrel::IsInitFinished());
  // A late subscriber is told at once; the SDK is started only once.
  Nimbrel::SubscribeOnInitFinishedEvent([&](const NimbrelInitCallbackResult&) { ++reports; });
  // Going past the limit shows that the timeout adds no report after a real answer: the two
  // reports are one for each subscriber.
  StepSeconds(Nimbrel::InitTimeoutSeconds + 1);
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(sdk->CountOf("Initialize"), 1);
}

TEST_F(NimbrelTest, StartUpIsReportedWithinTheTimeLimitWhenTheSdkNeverAnswers) {
  sdk->initMode = FakePublisherSdk::InitMode::Never;
  int reports = 0;
  Nimbrel::SubscribeOnInitFinishedEvent([&](const NimbrelInitCallbackResult& r) {
    ++reports;
    EXPECT_FALSE(r.AdsConsentGranted());
    EXPECT_FALSE(r.AnalyticsConsentGranted());
  });
  // Checks both sides of the limit: nothing half a second before it, one report half a second
  // after it.
  StepSeconds(Nimbrel::InitTimeoutSeconds - 0.5);
  EXPECT_EQ(reports, 0);
  StepSeconds(1);
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(engine::Log::Contains("did not finish starting"));
  // A report caused by the timeout carries refused consents and does not count as a finished
  // start-up.
  EXPECT_FALSE(Nimbrel::IsInitFinished());
  // Calls made meanwhile are passed on; the level start says the SDK is not ready.
  Nimbrel::OnGameStarted(GameStartedParameters{});
  EXPECT_EQ(sdk->CountOf("TrackGameStarted"), 1);
  EXPECT_TRUE(engine::Log::Contains("OnGameStarted before the SDK finished starting"));
  // A late answer is taken in but not reported twice.
  sdk->FinishInit();
  EXPECT_TRUE(Nimbrel::IsInitFinished());
  EXPECT_EQ(reports, 1);
}

TEST_F(NimbrelTest, TheTimeLimitCountsUnscaledTime) {
  sdk->initMode = FakePublisherSdk::InitMode::Never;
  // With the scale at zero, scaled time stands still, and a limit measured in it would never run
  // out.
  engine::Time::SetTimeScale(0);
  bool reported = false;
  Nimbrel::SubscribeOnInitFinishedEvent([&](const NimbrelInitCallbackResult&) { reported = true; });
  StepSeconds(Nimbrel::InitTimeoutSeconds + 1);
  EXPECT_TRUE(reported);
}

TEST_F(NimbrelTest, EachRunStartsItsOwnSdk) {
  // The first SDK is left unanswered, so its subscriber is still waiting when the restart comes
  // and must not be told by the second run.
  sdk->initMode = FakePublisherSdk::InitMode::Manual;
  int firstRun = 0;
  Nimbrel::SubscribeOnInitFinishedEvent([&](const NimbrelInitCallbackResult&) { ++firstRun; });
  Restart();
  // The new run needs its own fake before anything subscribes; this one keeps the default mode and
  // answers at once.
  auto* second = engine::PublisherSdk::Install(std::make_unique<FakePublisherSdk>());
  int secondRun = 0;
  Nimbrel::SubscribeOnInitFinishedEvent([&](const NimbrelInitCallbackResult&) { ++secondRun; });
  EXPECT_EQ(firstRun, 0);
  EXPECT_EQ(secondRun, 1);
  EXPECT_EQ(second->CountOf("Initialize"), 1);
}

TEST_F(NimbrelTest, RemoteConfigurationByClassName) {
  sdk->remoteConfigs["SampleConfig"] = R"({"Feature":true})";
  std::optional<SampleConfig> got = Nimbrel::GetItem<SampleConfig>();
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->Feature);
  EXPECT_EQ(got->Count, 3);  // missing members keep the defaults
  EXPECT_EQ(sdk->CallsTo("RemoteConfig")[0].args["className"], "SampleConfig");

  // A wrong member type, broken JSON and a missing entry all end in an empty optional; no parse
  // exception reaches the caller.
  sdk->remoteConfigs["SampleConfig"] = R"({"Feature":"yes"})";
  EXPECT_FALSE(Nimbrel::GetItem<SampleConfig>());
  sdk->remoteConfigs["SampleConfig"] = "{";
  EXPECT_FALSE(Nimbrel::GetItem<SampleConfig>());
  sdk->remoteConfigs.clear();
  EXPECT_FALSE(Nimbrel::GetItem<SampleConfig>());
}

class RecordingDelegate : public IPurchaseDelegateWithInfo {
 public:
  void OnPurchaseComplete(const ProductReceivedInfo& product, const PurchaseValidation& validation) override {
    // The restoration flag is optional, and an absent one is recorded as an ordinary purchase.
    completed.push_back(product.ProductId + (validation.isRestorationPurchase.value_or(false) ? " restored" : ""));
  }
  void OnPurchaseFailure(QuorlanPurchaseFailureReason reason, const ProductReceivedInfo& product) override {
    failed.push_back({reason, product.ProductId});
  }
  std::vector<std::string> completed;
  std::vector<std::pair<QuorlanPurchaseFailureReason, std::string>> failed;
};

TEST_F(NimbrelTest, PurchaseOutcomesReachTheRegisteredDelegate) {
  RecordingDelegate shop;
  Nimbrel::RegisterPurchaseDelegate(&shop);
  sdk->ScriptPurchase("b", FakePublisherSdk::PurchaseOutcome::Fail, engine::PurchaseFailure::UserCancelled);
  sdk->ScriptPurchase("c", FakePublisherSdk::PurchaseOutcome::Restore);
  sdk->restorableProducts = {"d"};
  // "a" has no script and therefore succeeds, "b" fails, and "c" completes as a restoration; "d"
  // arrives only through RestorePurchases below.
  Nimbrel::Purchase("a");
  Nimbrel::Purchase("b");
  Nimbrel::Purchase("c");
  bool restored = false;
  Nimbrel::RestorePurchases([&](bool ok) { restored = ok; });
  EXPECT_EQ(shop.completed, (std::vector<std::string>{"a", "c restored", "d restored"}));
  ASSERT_EQ(shop.failed.size(), 1u);
  EXPECT_EQ(shop.failed[0].first, QuorlanPurchaseFailureReason::UserCancelled);
  EXPECT_EQ(shop.failed[0].second, "b");
  EXPECT_TRUE(restored);

  // After unregistering, the purchase of "a" must leave the list at three entries.
  Nimbrel::RegisterPurchaseDelegate(nullptr);
  Nimbrel::Purchase("a");
  EXPECT_EQ(shop.completed.size(), 3u);
}

TEST_F(NimbrelTest, AdvertsAndConsentPassThrough) {
  sdk->rewardedVideoCompletes = false;
  sdk->interstitialAvailable = false;
  // Starts empty so that a callback that never ran can be told from one that reported false.
  std::optional<bool> rewarded;
  Nimbrel::ShowRewardedVideo([&](bool ok) { rewarded = ok; }, "ExtraMoves");
  EXPECT_EQ(rewarded, false);
  EXPECT_FALSE(Nimbrel::IsInterstitialAvailable());
  EXPECT_TRUE(Nimbrel::IsRewardedVideoAvailable());
  int interstitials = 0;
  // The callback runs even though no interstitial is available, so a caller waiting for it can go
  // on.
  Nimbrel::ShowInterstitial([&] { ++interstitials; });
  EXPECT_EQ(interstitials, 1);
  Nimbrel::SetInterstitialAdsDisplayConditions(120, 90, 3, 80, -1, -1.f);
  // Comparing the dumped text fixes the key order too, and shows that the negative values are
  // passed on unchanged.
  EXPECT_EQ(sdk->CallsTo("SetInterstitialPacing")[0].args.dump(),
            R"({"delayBeforeFirst":120,"delayBetween":90,"maxGamesBetween":3,"delayAfterRewarded":80,)"
            R"("delayBeforeSessionFirst":-1,"delayAfterAppOpen":-1.0})");

  bool answer = false;
  Nimbrel::RequestGdprApplicability([&](bool applies) { answer = applies; });
  EXPECT_TRUE(answer);  // before returning
  Nimbrel::RequestGdprApplicability(nullptr);
  EXPECT_EQ(sdk->CountOf("ShowPrivacySettings"), 0);
}

TEST_F(NimbrelTest, FunnelStepsAndCustomEvents) {
  QuorlanAnalyticsProvider::TrackQuorlanFunnel("Shop_Funnel", "shop_open", 0, {{"tier", 2}});
  EXPECT_EQ(sdk->CallsTo("TrackFunnelStep")[0].args.dump(),
            R"({"funnel_name":"Shop_Funnel","step_name":"shop_open","step_position":0,"context":{"tier":2}})");
  Nimbrel::TrackCustomEvent("tab_opened", {{"tab", "shop"}}, "", {Nimbrel::AnalyticsProvider::QuorlanAnalytics});
  // Providers are sent as their numeric values, so the single enum entry arrives as an array
  // holding 0.
  EXPECT_EQ(sdk->CallsTo("TrackCustomEvent")[0].args["providers"], nlohmann::ordered_json::array({0}));
}

TEST_F(NimbrelTest, AnalyticsUserIdIsMadeOnceAndKept) {
  std::string id = AnalyticsUserIdHelper::GetUserId();
  EXPECT_TRUE(engine::Guid::IsGuid(id));
  EXPECT_EQ(AnalyticsUserIdHelper::GetUserId(), id);
  EXPECT_EQ(engine::Prefs::GetString(AnalyticsUserIdHelper::kUserIdKey), id);
}

TEST_F(NimbrelTest, DeviceCountryByPlatform) {
  // The fallback "us" serves the starting platform and an Android device with an empty country. An
  // iPhone gives an empty string, and a known Android country keeps its upper case.
  EXPECT_EQ(DeviceUtils::GetLocale(), "us");
  engine::Application::SetPlatform(engine::RuntimePlatform::IPhone);
  EXPECT_EQ(DeviceUtils::GetLocale(), "");
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  DeviceUtils::androidCountry = "FR";
  EXPECT_EQ(DeviceUtils::GetLocale(), "FR");
  DeviceUtils::androidCountry.clear();
  EXPECT_EQ(DeviceUtils::GetLocale(), "us");
}

}  // namespace
