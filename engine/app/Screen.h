#pragma once
// The screen lives with the UI, which needs most of it (density, safe area, orientation); this
// name stays for the code that only asks for its size.
#include "engine/ui/Screen.h"
