#pragma once

#include "core/ui/PopUpExit.h"  // moved down to the widgets every screen uses
