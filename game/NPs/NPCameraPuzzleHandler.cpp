/*
 * Ends a camera-look puzzle by raising a Puzzle action event with state End for puzzleKey, then
 * disabling the component, so one look reports its success once.
 */
#include "game/NPs/NPCameraPuzzleHandler.h"

#include <memory>

#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::NPs {

void NPCameraPuzzleHandler::Reflect(Engine::TypeBuilder<NPCameraPuzzleHandler>& t) {
    t.Base<NPCameraLookBase>();
    t.Field("puzzleKey", &NPCameraPuzzleHandler::puzzleKey);
}

void NPCameraPuzzleHandler::OnSuccess() {
    Utilities::DomainEvents::Raise(std::make_shared<Common::ActionEvent>(
        Common::ActionType::Puzzle, Common::ActionState::End, puzzleKey));
    SetEnabled(false);
}

}  // namespace Tarn::NPs
