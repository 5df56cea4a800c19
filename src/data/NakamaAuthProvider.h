#pragma once

class NakamaServer;

// Base of the sign-in providers that plug into the backend session. The session calls Init
// once, in registration order, before the stored token is restored.
class NakamaAuthProvider {
 public:
  explicit NakamaAuthProvider(NakamaServer* nakama) : Nakama(nakama) {}
  virtual ~NakamaAuthProvider() = default;
  virtual void Init() {}

 protected:
  NakamaServer* Nakama;
};
