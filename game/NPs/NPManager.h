#pragma once
// The interactive points of the loaded scenes. Minimal for now: the registry of live handlers
// by key and the camera turn to a point; the interactive-points work adds the kind managers,
// states, clicks and animations.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/Utilities/Singleton.h"
#include "game/Common/Chapters/Chapter.h"
#include "game/NPs/NPAnimationParam.h"

namespace Tarn {

class GameFlowController;
class NPHandlerBase;
struct TalkStep;
namespace Common {
class ActionEvent;
}

class NPManager : public Basalt::Singleton<NPManager> {
public:
    // A second handler for a key replaces the first (the scene that enabled it last wins).
    void Register(NPHandlerBase* handler);
    // Only removes the entry when it is this handler.
    void Unregister(NPHandlerBase* handler);
    // The live handler of key, else null (logged).
    NPHandlerBase* GetHandler(std::string_view key) const;

    // The chapter the points are shown for.
    Common::Chapter Chapter() const { return m_chapter; }
    void SetChapter(Common::Chapter chapter) { m_chapter = chapter; }
    // Shows the point's handler for the chapter (its active groups); nothing without a handler.
    void UpdateHandler(std::string_view key);

    // Switches the click collider of the point's handler; nothing without one.
    void SetColliderActive(std::string_view key, bool enabled);
    // The collider is on when the handler skips the check or the flow waits for a click on the
    // point; off otherwise. (The point's own steps join this with the interactive-points work.)
    void CheckActionAndSetColliderActive(std::string_view key);

    // Turns the panorama camera to the point's look-at position, then calls fnComplete. With
    // isTween and time -1 the turn runs at the settings' focus speed with rotation input held
    // off; otherwise over time seconds (at once when !isTween). A key without a handler calls
    // fnComplete at once and gives an empty tween.
    Engine::Tween DoFocus(std::string_view key, bool isTween, float time,
                          std::function<void()> fnComplete = {});

    // Nothing for an empty Value. StateName plays the state on the point's animator handler,
    // SetTrigger sets the trigger on its transfer animator; a request for a point without a
    // live handler is kept and played when a handler of that key registers.
    void PlayAnimation(const NPAnimationParam& param);
    // Turns the camera to the step's point (default duration), then shows the point's choice
    // panel with the step's options and the callback.
    void ShowChoice(const TalkStep& step, std::function<void()> callback);

private:
    friend class Basalt::Singleton<NPManager>;
    NPManager() = default;
    std::map<std::string, Engine::Ref<NPHandlerBase>, std::less<>> m_handlers;
    std::optional<NPAnimationParam> m_pendingAnimation;
    Common::Chapter m_chapter = Common::Chapter::Unknown;

public:
    // Stand-ins until the interactive points take the controller and the flow's opened actions.
    void Init(GameFlowController*) {}
    void UpdateState(const Common::ActionEvent&) {}
    void PlayClickSound(std::string_view) {}
};

}  // namespace Tarn
