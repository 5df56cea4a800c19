/*
 * Binds the type-neutral button to one provider type. The three hooks forward to the server's
 * templates with T, so a button for another provider needs a new T but no flow code of its own.
 */
#pragma once

#include <functional>

#include "data/NakamaServer.h"
#include "data/auth/AuthButtonCommon.h"

// The sign-in button of provider type T.
template <class T>
class AuthButtonBase : public AuthButtonCommon {
 protected:
  NakamaAuthProvider* FindProvider(NakamaServer& server) const override { return server.GetAuthProvider<T>(); }
  void LinkProvider(NakamaServer& server, INakamaAccountMergeHandler& mergeHandler,
                    NakamaAccountLink::LinkDone onDone) override {
    server.LinkProvider<T>(mergeHandler, std::move(onDone));
  }
  void UnlinkProvider(NakamaServer& server, std::function<void(bool)> onDone) override {
    server.UnlinkProvider<T>(std::move(onDone));
  }
};
