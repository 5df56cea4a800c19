#pragma once

#include <string>

#include "core/ElevatixItems.h"
#include "core/SingletonMB.h"

// The game's only link to the live-operations offer service. Silent until Login finds the
// remote switch on; then every report is one pass-through call of the service's client.
// Nothing the service sends back is used.
class ElevatixManager : public SingletonMB<ElevatixManager> {
 public:
  // False until Login; then a copy of ElevatixConfigs.Elevatix.
  bool enabled = false;

  void Login();
  void SetInventoryItem(ElevatixItems id, int value);
  void TrackBalanceUpdate(ElevatixItems idV, int value);
  void TrackLevelStart(int level);
  void TrackLevelWin(int level);
  void TrackLevelFail(int level);
  void TrackEnterMainScreen();
  void TrackCustomPurchase(const std::string& idName);
  void TrackProductRestore(const std::string& bID);
  void TrackCustomRollingPurchase(const std::string& bID, int index);
  void TrackRecommendationPurchase(int recID);

 protected:
  void Start() override;
};
