#pragma once

// The catalogue moved to the story library.
#include "game/area/AreaSelector.h"
