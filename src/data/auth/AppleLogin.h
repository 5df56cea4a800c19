#pragma once

#include "data/auth/AppleAuthProvider.h"
#include "data/auth/AuthButtonBase.h"

// The Apple sign-in button.
class AppleLogin : public AuthButtonBase<AppleAuthProvider> {};
