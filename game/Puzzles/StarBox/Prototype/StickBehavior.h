#pragma once
// A stick's line in the bench view: a press asks the view for one automatic step of its stick.
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Tarn::Puzzles::StarBox::Prototype {

class StickBehavior : public Engine::MonoBehaviour, public Engine::IPointerDownHandler {
public:
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    static void Reflect(Engine::TypeBuilder<StickBehavior>&) {}
};

}  // namespace Tarn::Puzzles::StarBox::Prototype
