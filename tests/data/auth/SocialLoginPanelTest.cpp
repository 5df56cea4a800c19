#include <gtest/gtest.h>

#include "data/auth/AppleLogin.h"
#include "data/auth/GoogleLogin.h"
#include "data/auth/SocialLoginPanel.h"
#include "engine/core/GameObject.h"
#include "engine/present/ui/Text.h"
#include "support/EngineTest.h"

namespace {

class SocialLoginPanelTest : public EngineTest {};

// Screens build their parts hidden and show them later: the sign-in buttons find their labels
// under a hidden parent as under a shown one.
TEST_F(SocialLoginPanelTest, TheButtonsFindTheirLabelsUnderAHiddenParent) {
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "shown parent" : "hidden parent");
    engine::GameObject* parent = engine::GameObject::Create("Settings");
    parent->SetActive(shown);
    SocialLoginPanel* panel = SocialLoginPanel::Create(parent);
    ASSERT_TRUE(panel->_appleButton && panel->_googleButton);
    ASSERT_TRUE(panel->_appleButton->_loginLabel);
    EXPECT_EQ(panel->_appleButton->_loginLabel->text(), "Sign in with Apple");
    ASSERT_TRUE(panel->_googleButton->_loginLabel);
    EXPECT_EQ(panel->_googleButton->_loginLabel->text(), "Sign in with Google Play Games");
  }
}

}  // namespace
