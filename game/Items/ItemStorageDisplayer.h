#pragma once
// The backpack bar's view. Minimal for now: its state enumeration; the item work adds the view.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"

namespace Tarn::Items {

class ItemStorageDisplayer : public Engine::MonoBehaviour {
public:
    enum class State : int32_t { Open = 0, Close = 1, Hide = 2, Show = 3 };
};

}  // namespace Tarn::Items
