/*
 * Carries the three start-up answers, set together at construction and read through getters.
 */
#pragma once

// The publisher SDK's start-up result, handed to the init-finished subscribers.
class NimbrelInitCallbackResult {
 public:
  // Refuses both consents and reports no embargo, which is what subscribers get when the SDK is
  // late.
  NimbrelInitCallbackResult() = default;
  NimbrelInitCallbackResult(bool adsConsent, bool analyticsConsent, bool embargo)
      : adsConsent_(adsConsent), analyticsConsent_(analyticsConsent), embargo_(embargo) {}

  bool AdsConsentGranted() const { return adsConsent_; }
  bool AnalyticsConsentGranted() const { return analyticsConsent_; }
  bool IsEmbargoCountry() const { return embargo_; }

 private:
  bool adsConsent_ = false;
  bool analyticsConsent_ = false;
  bool embargo_ = false;
};
