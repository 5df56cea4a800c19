#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/NakamaServer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Owner of the backend session in the first scene; kept across scene loads. Starts the
// session when it is created and stops it when it goes.
class NakamaManager : public engine::Component {
 public:
  // The session object, configured from the backend settings.
  NakamaManager();
  ~NakamaManager() override;

  static NakamaManager* Instance() { return instance_.Get(); }

  std::unique_ptr<NakamaServer> server;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<std::unique_ptr<NakamaAuthProvider>> BuildProviders();

  bool started_ = false;
  static inline engine::Ref<NakamaManager> instance_;
};
