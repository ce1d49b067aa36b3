#pragma once
// A trigger area that reports when it has emptied: at every exit from it, when nothing at all
// overlaps it any more.
#include "engine/core/MonoBehaviour.h"
#include "engine/events/ListenerList.h"
#include "engine/physics2d/IPhysicsHandlers2D.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Puzzles::ToyBox {

class TriggerWhenNoBoxCollided : public Engine::MonoBehaviour, public Engine::ITriggerHandler2D {
public:
    Engine::ListenerList<> Triggered;

    void OnTriggerExit2D(Engine::Collider2D* other) override;

    static void Reflect(Engine::TypeBuilder<TriggerWhenNoBoxCollided>& t);
};

}  // namespace Tarn::Puzzles::ToyBox
