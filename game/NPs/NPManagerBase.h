#pragma once
// The interactive points of one kind (characters or objects): their rows, their runtime
// conditions (step and state) computed from the story's progress, the scene handlers registered
// now, and the road of a tap from the handler to one flow message.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "game/Common/Chapters/Chapter.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/NPs/NPCondition.h"
#include "game/NPs/NPFlowQueries.h"
#include "game/NPs/NPInfo.h"
#include "game/Settings/BaseType.h"
#include "game/UI/Cursor/CursorTarget.h"

namespace Tarn {

class NPHandlerBase;
struct TalkStep;

class NPManagerBase {
public:
    NPManagerBase(Settings::BaseType type, const NPFlowQueries* flow) : Type(type), m_flow(flow) {}
    virtual ~NPManagerBase() = default;

    const Settings::BaseType Type;

    // The rows by key (a key twice throws ArgumentException); a condition per key when there are
    // none yet; points related to a close-up switch to CloseupSwitch.
    void Init(const std::vector<NPInfo>& infos);

    Common::Chapter Chapter() const { return m_chapter; }
    // Recomputes every condition for the chapter and refreshes every handler.
    void SetChapter(Common::Chapter chapter);

    // A handler with an empty key is refused (logged); otherwise it replaces the key's entry
    // and is shown or hidden at once.
    void Add(NPHandlerBase* handler);
    void Remove(std::string_view key);

    // The tap after the facade's close-up rule: the input rule, then the flow's NP click or the
    // point's own step.
    void OnClick(NPHandlerBase* handler, std::function<void()> focusEvent);
    bool IsLockInput(std::string_view key);

    UI::CursorTarget GetCursorTarget(std::string_view key);
    UI::CursorTarget GetCurrentCursor(std::string_view key) const;

    // The row; throws KeyNotFoundException for a key that no row of this kind defines.
    const NPInfo& GetNPInfo(std::string_view key) const;
    bool HasKey(std::string_view key) const { return m_infos.count(key) > 0; }
    NPDisplayMode GetDisplayMode(std::string_view key) const { return GetNPInfo(key).DisplayMode; }
    NPHandlerBase* GetHandler(std::string_view key) const;
    const NPCondition& GetCondition(std::string_view key) const;

    // The flow message a tap would raise now; of type Unknown when a tap does nothing.
    Common::ActionEvent GetStepAction(std::string_view key);
    void OnStepAction(NPHandlerBase* handler, std::function<void()> focusEvent);
    void DomainClickEvent(const Common::ActionEvent& action, NPHandlerBase* handler,
                          std::function<void()> focusEvent);
    void DoFocus(std::string_view key, bool isTween, float time, std::function<void()> fnComplete);

    // (passed step, current step) of the chapter entry: the walk from the last step back.
    std::pair<const NPStep*, const NPStep*> GetActionSteps(std::string_view key, const NPChapterInfo& info);
    static std::optional<Common::ActionEvent> ActionOS(const std::string& npKey, const std::string& osKey);
    void UpdateStepAndState(std::string_view key);

    void UpdateHandlers(const std::optional<Common::ActionEvent>& action);
    void UpdateHandler(std::string_view key);
    void UpdateHandler(NPHandlerBase* handler);
    void CheckActionAndSetColliderActive(std::string_view key);
    void SetColliderActive(std::string_view key, bool enabled);
    void SetActive(std::string_view key, bool enabled);

    // A flow message: Start enters the named steps, End recomputes the points that name it.
    void UpdateState(const Common::ActionEvent& action);
    static NPStepType ParseNPStateType(Common::ActionType type);
    static NPState ParseNPState(Common::ActionType type);

    std::vector<NPHandlerBase*> GetActiveHandlers() const;
    const std::map<std::string, NPCondition, std::less<>>& AllNP() const { return m_nps; }

    void ShowChoice(const TalkStep& step, std::function<void()> fnEndEvent);
    static void ShowLog(bool isDebug, std::string_view msg);

    // After every tap that produced a step action, with the point's key.
    Engine::ListenerList<const std::string&> ClickEvent{Engine::WalkRule::Snapshot};

private:
    void UpdateStepAndState(std::string_view key, const NPInfo& info, NPCondition& condition);
    bool IsCurrentFlow(GameFlow::GameFlowType type, std::string_view key) const;
    bool IsStepPassed(const NPStep& step) const;
    NPCondition& Condition(std::string_view key);

    std::map<std::string, NPInfo, std::less<>> m_infos;
    std::map<std::string, NPCondition, std::less<>> m_nps;
    std::map<std::string, Engine::Ref<NPHandlerBase>, std::less<>> m_handlers;
    std::map<std::string, UI::CursorTarget, std::less<>> m_cursors;
    const NPFlowQueries* m_flow;
    Common::Chapter m_chapter = Common::Chapter::Unknown;
};

}  // namespace Tarn
