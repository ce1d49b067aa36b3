/*
 * Joins an authored target to a list of listeners, which the physics callback invokes without
 * arguments on a match.
 */
#pragma once
// Reports when one given collider's object enters its trigger area.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/physics2d/IPhysicsHandlers2D.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class Collider2D;
}

namespace Tarn::Puzzles::ToyBox {

class TriggerWhenCollided : public Engine::MonoBehaviour, public Engine::ITriggerHandler2D {
public:
    // Filled in through reflection; while it refers to nothing, no entry is reported.
    Engine::Ref<Engine::Collider2D> Target;
    Engine::ListenerList<> Triggered;

    void OnTriggerEnter2D(Engine::Collider2D* other) override;

    static void Reflect(Engine::TypeBuilder<TriggerWhenCollided>& t);
};

}  // namespace Tarn::Puzzles::ToyBox
