#pragma once
// The one entry through which the flow, talks, transfers, close-ups, puzzles and photography
// reach the interactive points: a kind manager per kind (characters, objects), which kind owns
// each key, and the last animation request, replayed for a handler that registers later.
// A key that no row defines is a content error. The lookups returning a row or a condition
// (GetNPInfo, GetCondition) throw KeyNotFoundException, for authoring checks; every call the
// flow, talks and transfers make logs one error naming the key and does nothing: no handler,
// no action, a completion run at once (before Init, quietly).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/Utilities/Singleton.h"
#include "game/Common/Chapters/Chapter.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/GameFlow/ChapterSession.h"
#include "game/NPs/NPAnimationParam.h"
#include "game/NPs/NPCondition.h"
#include "game/NPs/NPFlowQueries.h"
#include "game/NPs/NPInfo.h"
#include "game/NPs/NPManagerBase.h"
#include "game/Settings/BaseType.h"
#include "game/UI/Cursor/CursorTarget.h"

namespace Tarn {

class GameFlowController;
class NPHandlerBase;
struct TalkStep;
namespace Common {
class ActionEvent;
}

class NPManager : public Basalt::Singleton<NPManager> {
public:
    // Forgets every condition, handler, cursor and kept animation, then makes the kind managers
    // from the branch's NPC and NPO tables. Duplicate keys throw ArgumentException. The points
    // reach the flow through the controller's session (its current one, and each one it
    // begins later); without a controller, through the flow Main runs.
    void Init(GameFlowController* controller);
    // The same over rows given directly (scenes and tests without a branch).
    void Init(GameFlowController* controller, const std::vector<NPInfo>& npcs,
              const std::vector<NPInfo>& npos);
    // The chapter session the points reach the flow through; once it has ended, a tap drives
    // nothing and no flow entry is current.
    void SetSession(SessionRef session) {
        m_session = std::move(session);
        m_hasSession = true;
    }
    // The flow as the points see it; the session's controller's by default.
    void SetFlowQueries(NPFlowQueries queries) { m_flowQueries = std::move(queries); }

    Common::Chapter Chapter() const { return m_chapter; }
    void SetChapter(Common::Chapter chapter);

    void Add(NPHandlerBase* handler);
    void Remove(NPHandlerBase* handler);
    // A tap passed on by a handler: dropped when the open close-up does not list the point.
    void OnClick(NPHandlerBase* handler, std::function<void()> focusEvent);

    const NPInfo& GetNPInfo(std::string_view key) const;
    // The registered handler, or null (also for a point whose scene is not loaded).
    NPHandlerBase* GetHandler(std::string_view key) const;
    const NPCondition& GetCondition(std::string_view key) const;
    Common::ActionEvent GetStepAction(std::string_view key);
    UI::CursorTarget GetCursorTarget(std::string_view key);
    UI::CursorTarget GetCurrentCursor(std::string_view key) const;
    // Plays the row's click sound once on the sound player.
    void PlayClickSound(std::string_view key);

    // Turns the panorama camera to the point (see NPHandlerBase::DoFocus). Without a handler
    // fnComplete runs at once and the tween is empty.
    Engine::Tween DoFocus(std::string_view key, bool isTween, float time,
                          std::function<void()> fnComplete = {});
    // Nothing for an empty Value or a point without a handler; otherwise played and kept.
    void PlayAnimation(const NPAnimationParam& param);
    void CheckActionAndSetColliderActive(std::string_view key);
    void SetColliderActive(std::string_view key, bool enabled);
    void SetSceneObjectActive(std::string_view key, bool enabled);
    void UpdateHandler(std::string_view key);
    // A flow message for each kind manager.
    void UpdateState(const Common::ActionEvent& action);
    std::vector<NPHandlerBase*> GetActiveHandlers() const;
    // Turns to the talk step's point, then shows the step's options on it. For an unknown point
    // the talk is ended at once (fnEndEvent) rather than left waiting for an answer.
    void ShowChoice(const TalkStep& step, std::function<void()> fnEndEvent);

    const std::map<std::string, NPCondition, std::less<>>* AllNPC() const;
    const std::map<std::string, NPCondition, std::less<>>* AllNPO() const;
    NPManagerBase* Manager(Settings::BaseType type) const;
    const std::optional<NPAnimationParam>& KeptAnimation() const { return m_param; }

private:
    friend class Basalt::Singleton<NPManager>;
    NPManager() = default;
    NPManagerBase& ManagerOf(std::string_view key) const;
    // The kind manager of a key, or null after one error naming the key and the call (none
    // before Init).
    NPManagerBase* FindManager(std::string_view key, std::string_view call) const;
    NPFlowQueries DefaultQueries() const;
    // The controller of the session while it is alive, else null.
    GameFlowController* SessionController() const;

    std::map<Settings::BaseType, std::unique_ptr<NPManagerBase>> m_managers;
    std::map<std::string, Settings::BaseType, std::less<>> m_keys;
    std::optional<NPAnimationParam> m_param;
    NPFlowQueries m_flowQueries;
    SessionRef m_session;
    bool m_hasSession = false;
    Common::Chapter m_chapter = Common::Chapter::Unknown;
};

}  // namespace Tarn
