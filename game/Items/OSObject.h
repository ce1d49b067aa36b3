#pragma once
// A legacy UI text that fades away by itself: one second after it starts, over one second.
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Items {

class OSObject : public Engine::MonoBehaviour {
public:
    // Called by name through the engine's delayed call.
    void Fade();

    static void Reflect(Engine::TypeBuilder<OSObject>& t);

protected:
    void Start() override;
};

}  // namespace Tarn::Items
