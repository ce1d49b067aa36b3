/*
 * Private adapters unwrap each event and call the matching virtual method. A subclass that
 * overrides Awake or OnDestroy must call the base version, or it receives no touches or stays
 * registered.
 */
#include "game/Input/Touch/TouchBehaviour.h"

#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Inputs::Touch {

using Tarn::Utilities::DomainEvents;

void TouchBehaviour::Awake() {
    DomainEvents::Register<&TouchBehaviour::OnBegan>(this);
    DomainEvents::Register<&TouchBehaviour::OnMoved>(this);
    DomainEvents::Register<&TouchBehaviour::OnEnded>(this);
}

void TouchBehaviour::OnDestroy() {
    DomainEvents::Unregister<&TouchBehaviour::OnBegan>(this);
    DomainEvents::Unregister<&TouchBehaviour::OnMoved>(this);
    DomainEvents::Unregister<&TouchBehaviour::OnEnded>(this);
}

}  // namespace Tarn::Inputs::Touch
