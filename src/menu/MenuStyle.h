#pragma once

// The menu's name for the one style of every screen.
#include "core/ui/PanelStyle.h"

using MenuStyle = PanelStyle;
