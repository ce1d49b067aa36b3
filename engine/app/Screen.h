#pragma once
// The screen facade lives with the UI (size, density, safe area); this path keeps working.
#include "engine/ui/Screen.h"
