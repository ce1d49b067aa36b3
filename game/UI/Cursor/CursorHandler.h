#pragma once
// The software cursor of the common UI. Minimal for now: the object the last cursor raycast hit,
// which the flow reads when a click arrives; the cursor work adds the kinds and the drawing.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::UI {

class CursorHandler : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::GameObject> lastCastedObject;

    static void Reflect(Engine::TypeBuilder<CursorHandler>& t);
};

}  // namespace Tarn::UI
