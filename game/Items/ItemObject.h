#pragma once
// A backpack icon (scene component). Minimal for now: the item work adds its fields and drag.
#include "engine/core/MonoBehaviour.h"

namespace Tarn::Items {

class ItemObject : public Engine::MonoBehaviour {};

}  // namespace Tarn::Items
