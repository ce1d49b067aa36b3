#pragma once
// A listener list content fills, whose listeners take one 2D collider.
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/PersistentEvent.h"

namespace Basalt {

using Collider2DEvent = Engine::PersistentEvent<Engine::Collider2D*>;

}  // namespace Basalt
