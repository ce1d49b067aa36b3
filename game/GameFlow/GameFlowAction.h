#pragma once
// One action of a flow node: what it is (Type, Value), how the engine treats it (IsAuto,
// IsNecessary, IsOverPass), what it gives, takes and raises (Gettings, Usings, Results), its
// audio instructions and HUD toggles, and its run-time progress (not stored).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflection/Reflection.h"
#include "game/Common/GameEvent/ActionType.h"
#include "game/Common/GameEvent/ResultEvent.h"
#include "game/GameFlow/FlowMode.h"
#include "game/GameFlow/GameFlowActionMode.h"
#include "game/GameFlow/GameFlowSystemDisplay.h"
#include "game/GameFlow/GameFlowType.h"
#include "game/Items/ItemFlowAction.h"
#include "game/Utilities/VixAudios/AudioEvent.h"

namespace Tarn::GameFlow {

class GameFlowAction {
public:
    virtual ~GameFlowAction() = default;

    GameFlowType Type = GameFlowType::Unknown;
    std::string Value;
    bool IsAuto = false;
    bool IsNecessary = true;
    bool IsRecord = true;  // kept in the graph; nothing reads it
    bool IsOverPass = false;
    bool IsAnalytic = false;  // kept in the graph; nothing reads it

private:
    // Next to the fields the walk reads with them, so that a scan touches one line of an action.
    GameFlowActionMode m_mode = GameFlowActionMode::Waiting;
    bool m_isTrigger = false;
    bool m_isPreload = false;

public:
    std::vector<Items::ItemFlowAction> Gettings;
    std::vector<Items::ItemFlowAction> Usings;
    std::vector<Common::ResultEvent> Results;
    std::vector<std::shared_ptr<Utilities::AudioEvent>> Audios;
    std::vector<GameFlowSystemDisplay> Camera;
    std::vector<GameFlowSystemDisplay> ItemStorage;
    std::vector<GameFlowSystemDisplay> LetterBox;
    std::vector<GameFlowSystemDisplay> Overlay;

    GameFlowActionMode Mode() const { return m_mode; }
    void SetMode(GameFlowActionMode mode) { m_mode = mode; }
    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool value) { m_isTrigger = value; }
    bool IsPreload() const { return m_isPreload; }
    void SetIsPreload(bool value) { m_isPreload = value; }

    // Runs, in list order, every audio instruction listening for this name (ordinal).
    void TriggerAudioEvent(std::string_view name);
    // Raises {type, Start when the first entry of `state` is active else End, ""} on the bus;
    // nothing when the list has no entry for `state`.
    static void TriggerSystemDisplayEvent(const std::vector<GameFlowSystemDisplay>& list, FlowMode state,
                                          Common::ActionType type);
    Common::ActionType GetActionTypeOfLetterBox() const;

    static void Reflect(Engine::TypeBuilder<GameFlowAction>& t);
};

}  // namespace Tarn::GameFlow
