/*
 * Runs one action's audio instructions by event name, raises its HUD toggles as messages on the
 * event bus, and names the fields for reflection. The action does nothing on its own: the flow
 * engine calls in as it starts, is entered, is exited and ends.
 */
#include "game/GameFlow/GameFlowAction.h"

#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::GameFlow {

void GameFlowAction::TriggerAudioEvent(std::string_view name) {
    // By index: an instruction may change the running flow while it plays.
    for (size_t i = 0; i < Audios.size(); ++i) {
        // Held by its own pointer for the length of Execute, so the instruction lives on even if
        // the list is changed under it.
        std::shared_ptr<Utilities::AudioEvent> audio = Audios[i];
        if (audio && audio->ListeningEvent == name) audio->Execute();
    }
}

void GameFlowAction::TriggerSystemDisplayEvent(const std::vector<GameFlowSystemDisplay>& list, FlowMode state,
                                               Common::ActionType type) {
    for (const auto& entry : list) {
        // The first entry for the state decides and later ones are ignored: with {Enter, on},
        // {Exit, off}, {Enter, off}, entering raises Start.
        if (entry.State != state) continue;
        auto phase = entry.IsActive ? Common::ActionState::Start : Common::ActionState::End;
        Utilities::DomainEvents::Raise(std::make_shared<Common::ActionEvent>(type, phase, ""));
        return;
    }
}

Common::ActionType GameFlowAction::GetActionTypeOfLetterBox() const {
    return Type == GameFlowType::Cinema ? Common::ActionType::LetterBox_Cinema
                                        : Common::ActionType::LetterBox_Common;
}

}  // namespace Tarn::GameFlow

namespace Tarn::GameFlow {

void GameFlowAction::Reflect(Engine::TypeBuilder<GameFlowAction>& t) {
    t.Field("Type", &GameFlowAction::Type).EnumsAsNumbers();
    t.Field("Value", &GameFlowAction::Value);
    t.Field("IsAuto", &GameFlowAction::IsAuto);
    t.Field("IsNecessary", &GameFlowAction::IsNecessary);
    t.Field("IsRecord", &GameFlowAction::IsRecord);
    t.Field("IsOverPass", &GameFlowAction::IsOverPass);
    t.Field("IsAnalytic", &GameFlowAction::IsAnalytic);
    t.Field("Gettings", &GameFlowAction::Gettings);
    t.Field("Usings", &GameFlowAction::Usings);
    t.Field("Results", &GameFlowAction::Results);
    t.Field("Audios", &GameFlowAction::Audios);
    t.Field("Camera", &GameFlowAction::Camera);
    t.Field("ItemStorage", &GameFlowAction::ItemStorage);
    t.Field("LetterBox", &GameFlowAction::LetterBox);
    t.Field("Overlay", &GameFlowAction::Overlay);
}

}  // namespace Tarn::GameFlow
