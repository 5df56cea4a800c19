#include "elements/HexaBall.h"
