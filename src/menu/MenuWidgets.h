#pragma once

// The menu's name for the one builder of every screen.
#include "core/ui/PanelWidgets.h"

using MenuWidgets = PanelWidgets;
