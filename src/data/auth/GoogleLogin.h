#pragma once

#include "data/auth/AuthButtonBase.h"
#include "data/auth/GooglePlayAuthProvider.h"

// The Google Play Games sign-in button.
class GoogleLogin : public AuthButtonBase<GooglePlayAuthProvider> {};
