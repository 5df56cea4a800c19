#pragma once

class FXManager;

// The effect templates of the first scene. The game's effect art is not part of the program, so
// each template is a plain particle burst in a colour that says what broke; the window draws it
// as dots drifting outwards.
class FXTemplates {
 public:
  static constexpr const char* kHolderName = "FXTemplates";

  // Builds every template under an inactive holder below the manager's object (kept with the
  // manager across scene loads) and fills every slot an operation reads.
  static void Build(FXManager& fx);
};
