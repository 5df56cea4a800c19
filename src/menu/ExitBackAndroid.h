#pragma once

#include "core/ui/ExitBackAndroid.h"  // moved down to the widgets every screen uses
