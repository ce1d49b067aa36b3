#pragma once
// The close-ups of the loaded panorama: the registry, the one open close-up, the entry (camera
// turn, input lock, view transition), the colliders of close-ups and their points, and the rule
// that points outside the open close-up cannot be tapped.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/Subscription.h"
#include "framework/Utilities/MonoSingleton.h"
#include "game/Common/Chapters/Chapter.h"

namespace Tarn {
class View;
class CloseUpInfo;
class CloseUpSetting;
}  // namespace Tarn

namespace Tarn::CloseUp {

class Closeup;
struct CloseupSceneData;

class CloseupManager : public Basalt::ManagerBase<CloseupManager> {
public:
    // The close-up view every close-up is shown in.
    std::shared_ptr<::Tarn::View> m_view;

    // (Re)starts the collider watch: whenever the open close-up or the active view changes, every
    // close-up's collider is on only in the panorama with nothing open. Also starts the walk
    // watch: from a walk's start until the next panorama has switched in, the close-ups that
    // were registered at its start are not entered (IsLeaving).
    void Init();
    void Register(Closeup* target);
    void Unregister(Closeup* target);
    // Opens target: nothing (warned) while one is open; otherwise locks all input until the
    // camera turn and the view transition have ended, or until Exit cancels the wait.
    Engine::Task<void> Enter(Closeup* target);
    Engine::Task<void> Exit(Closeup* target);

    // The row of target's key; a key without a row logs one error and counts as having no row.
    const CloseUpInfo* GetInfo(const Closeup* target);
    std::vector<std::string> GetRelatedNPKeys(std::optional<std::string_view> closeupKey);
    bool IsContainsInCloseup(std::string_view npKey);
    bool IsBlockByCloseupRule(std::string_view npKey);
    // target belongs to the panorama a walk is leaving: the back stack must not open it again
    // when a card or menu pushed over it pops during the walk.
    bool IsLeaving(const Closeup* target) const;
    void HandleCollider(Closeup* target, bool enabledCloseupCollider);
    void PlayClickNPResponse(Closeup* closeup);
    Engine::Task<void> TransitionTo(const CloseupSceneData& targetData);
    void UpdateState(Common::Chapter chapter);

    bool hasFocusingCloseup() const { return focusingCloseup.get() != nullptr; }
    std::string focusCloseupKey() const;
    CloseUpSetting* setting() const;
    Closeup* GetCloseup(std::string_view key) const;

    static void Reflect(Engine::TypeBuilder<CloseupManager>& t);

private:
    void CheckColliders();

    Engine::Ref<Closeup> focusingCloseup;
    Engine::CancellationTokenSource m_transitionCacellation;
    std::map<std::string, Engine::Ref<Closeup>, std::less<>> m_activeCloseups;
    std::vector<Engine::Rx::Subscription> m_watch;
    std::set<std::string, std::less<>> m_missingRows;  // keys whose missing row was logged
    std::vector<Engine::Ref<Closeup>> m_leaving;       // the close-ups a walk is leaving
};

}  // namespace Tarn::CloseUp
