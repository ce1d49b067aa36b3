#pragma once
// The scene handler of an interactive point: its key, its registration with NPManager, its
// active groups (which look of the point the story's progress shows), its click responses and
// collider, and the point the camera turns to. Minimal for now; the interactive-points work adds
// the click counter, cursors and steps.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/Reflection.h"
#include "game/Common/Active/ActiveHandlerBase.h"
#include "game/Talk/TalkOption.h"

namespace Engine {
class Collider;
}

namespace Tarn {

class TalkChoice;

class NPHandlerBase : public Common::ActiveHandlerBase {
public:
    virtual const std::string& Key() const { return m_key; }
    void SetKey(std::string key) { m_key = std::move(key); }

    // The first active NPLookAtPos among the children, else the handler's own transform.
    Engine::Transform* LookAtPos() const;

    void OnEnable() override;
    void OnDisable() override;

    // Collects its active groups and finds its choice panel among its children, inactive ones
    // included (run for every handler when its panorama scene is created).
    void Init();
    // Registers with NPManager, which shows the point for its chapter and replays an animation
    // asked for before it was there (run for every handler when its panorama scene starts).
    void RegisterAndUpdateDisplay();
    // Starts every active click response among the children, without waiting.
    void PlayClickResponse();
    // The first active collider on the handler or its children, or null.
    Engine::Collider* slaveCollider() const;
    // Switches slaveCollider; nothing without one.
    void SetCollisionActive(bool isActive);
    // Its collider is on whatever the flow waits for (points tappable at any time).
    bool skipColliderCheck = false;
    // The choice panel's Show; nothing when the point has none.
    void ShowChoice(const std::vector<TalkOption>& options, std::function<void()> fnEndEvent);
    // The first active animator handler among the children plays the state; nothing without one.
    void PlayStateAnimator(const std::string& param);
    // The first active transfer animator among the children sets the trigger; nothing without one.
    void PlayTransferAnimator(const std::string& param);

    // Raised once NPManager has taken a click on this point.
    Engine::ListenerList<NPHandlerBase*> ClickEvent{Engine::WalkRule::Live};

    static void Reflect(Engine::TypeBuilder<NPHandlerBase>& t);

protected:
    std::string m_key;
    Engine::Ref<TalkChoice> m_talk;
};

}  // namespace Tarn
