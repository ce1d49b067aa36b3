#pragma once
// A button made of a collider: a pointer click invokes its click event.
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/Puzzles/Common/IButton.h"

namespace Tarn::Puzzles {

class ColliderButton : public Engine::MonoBehaviour, public IButton, public Engine::IPointerClickHandler {
public:
    Engine::PersistentEvent<>& onClick() override { return m_onClick; }
    void OnPointerClick(Engine::PointerEventData&) override { m_onClick.Invoke(); }

    static void Reflect(Engine::TypeBuilder<ColliderButton>& t);

private:
    Engine::PersistentEvent<> m_onClick;
};

}  // namespace Tarn::Puzzles
