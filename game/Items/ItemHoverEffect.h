#pragma once
// Hover feedback of a drop target on the same object.
#include "engine/core/MonoBehaviour.h"

namespace Tarn::Items {

class ItemHoverEffect : public Engine::MonoBehaviour {
public:
    virtual void OnHoverEnter() = 0;
    virtual void OnHover() = 0;
    virtual void OnHoverOver() = 0;
};

}  // namespace Tarn::Items
