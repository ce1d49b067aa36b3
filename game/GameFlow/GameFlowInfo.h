#pragma once
// One node of the flow graph: its id (whose Pointer is the node's progress), the nodes that
// must pass before it opens (UnlockIds) or whose end withdraws it (RelockIds), its actions in
// play order, and whether saves it causes reach the file (IsRecord).
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflection/Reflection.h"
#include "game/Common/Chapters/Chapter.h"
#include "game/GameFlow/GameFlowAction.h"
#include "game/GameFlow/GameFlowId.h"

namespace Tarn::GameFlow {

class GameFlowInfo {
public:
    GameFlowInfo() = default;
    explicit GameFlowInfo(std::shared_ptr<GameFlow::GameFlowId> id) : GameFlowId(std::move(id)) {}
    GameFlowInfo(Common::Chapter chapter, int32_t step, int32_t group)
        : GameFlowId(std::make_shared<GameFlow::GameFlowId>(chapter, step, group, 0)) {}
    virtual ~GameFlowInfo() = default;

    std::shared_ptr<GameFlow::GameFlowId> GameFlowId = std::make_shared<GameFlow::GameFlowId>();
    // The actions come right after the id: the walk reads the two together.
    std::vector<std::shared_ptr<GameFlowAction>> Actions;
    std::vector<int32_t> UnlockIds;
    std::vector<int32_t> RelockIds;
    bool IsRecord = true;

    Common::Chapter Chapter() const { return GameFlowId->Chapter(); }
    int32_t Step() const { return GameFlowId->Step(); }
    int32_t Group() const { return GameFlowId->Group(); }
    int32_t Pointer() const { return GameFlowId->Pointer(); }

    bool IsUnlock() const { return m_isUnlock; }
    void SetIsUnlock(bool value) { m_isUnlock = value; }
    bool IsRelock() const { return m_isRelock; }
    void SetIsRelock(bool value) { m_isRelock = value; }

    // The action at that index, or null when the index is outside the list.
    std::shared_ptr<GameFlowAction> GetAction(int32_t pointer) const;
    std::shared_ptr<GameFlowAction> CurrentAction() const { return GetAction(Pointer()); }
    std::shared_ptr<GameFlowAction> PreviewNextAction() const { return GetAction(Pointer() + 1); }
    // True while the last action is current, and always for a node without actions.
    bool IsActionEnd() const { return Pointer() >= static_cast<int32_t>(Actions.size()) - 1; }
    // Whether the current action has this type and value (ordinal); it is handed out when so.
    bool IsCurrentAction(GameFlowType type, std::string_view value,
                         std::shared_ptr<GameFlowAction>& action) const;
    // Completes the action, then points at the first action not completed (the count if none).
    void PassAction(const std::shared_ptr<GameFlowAction>& action);
    void EnterAction(const std::shared_ptr<GameFlowAction>& action);
    // Restarts the node at `pointer`: earlier actions completed, the rest waiting, marks cleared.
    void Init(int32_t pointer);

    static void Reflect(Engine::TypeBuilder<GameFlowInfo>& t);

    // An authored node without an id still gets its own id object.
    void OnAfterDeserialize() {
        if (!GameFlowId) GameFlowId = std::make_shared<GameFlow::GameFlowId>();
    }

private:
    bool m_isUnlock = false;
    bool m_isRelock = false;
};

}  // namespace Tarn::GameFlow
