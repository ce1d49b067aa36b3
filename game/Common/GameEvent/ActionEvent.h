#pragma once
// The flow's message: what (Type), which phase (State), the interactive point whose tap made it
// (PrevNP, empty when none) and the argument (Value, read per type). A class event: handlers
// get the raiser's object, and flow content keeps messages after their raise, with both
// enumerations as their numbers.
#include <string>
#include <utility>

#include "engine/reflection/Reflection.h"
#include "game/Common/GameEvent/ActionState.h"
#include "game/Common/GameEvent/ActionType.h"
#include "game/Utilities/DomainEvent/IDomainEvent.h"

namespace Tarn::Common {

class ActionEvent : public Tarn::Utilities::ClassEvent {
public:
    ActionEvent() = default;
    explicit ActionEvent(ActionType _type) : Type(_type) {}
    ActionEvent(ActionType _type, ActionState _state, std::string _value)
        : Type(_type), State(_state), Value(std::move(_value)) {}
    ActionEvent(ActionType _type, ActionState _state, std::string _value, std::string _np)
        : Type(_type), State(_state), PrevNP(std::move(_np)), Value(std::move(_value)) {}

    ActionType Type = ActionType::Unknown;
    ActionState State = ActionState::Unknown;
    std::string PrevNP;
    std::string Value;

    static void Reflect(Engine::TypeBuilder<ActionEvent>& t);
};

}  // namespace Tarn::Common
