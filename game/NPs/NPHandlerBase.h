#pragma once
// The scene handler of an interactive point: it takes the tap (through the displayed group's
// click counter) and hands it to NPManager, tells the manager its key and kind, turns the camera
// to the point, plays its click responses, shows talk choices on it, plays its animations and
// switches its collider. Its active groups show the look the story's progress asks for.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflection/Reflection.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PersistentEvent.h"
#include "game/Common/Active/ActiveHandlerBase.h"
#include "game/Common/ICollisionHandler.h"
#include "game/Input/IClickable.h"
#include "game/Settings/BaseType.h"
#include "game/Talk/TalkOption.h"
#include "game/UI/Cursor/ICursorHoverable.h"

namespace Engine {
class Collider;
}

namespace Tarn {

class NPClickCounter;
class NPLookAtPos;
class NPResponseBase;
class TalkChoice;

class NPHandlerBase : public Common::ActiveHandlerBase,
                      public Inputs::IClickable,
                      public UI::ICursorHoverable,
                      public ICollisionHandler {
public:
    explicit NPHandlerBase(Settings::BaseType type) : m_type(type) {}

    Settings::BaseType Type() const { return m_type; }

    // A tap's action turns the camera to this point first.
    bool IsLookAtTarget = true;
    // The collider follows the step rule; false keeps it on.
    bool IsCheckAndActiveCollider = true;
    // Responses placed elsewhere in the scene that also play on a tap.
    std::vector<Engine::Ref<NPResponseBase>> m_wildCardResponses;
    // After every tap the handler passes on, whatever the manager did with it.
    Engine::PersistentEvent<NPHandlerBase*> ClickEvent;
    // When the tap's action is about to be raised (after the camera turn).
    Engine::PersistentEvent<> FocusEvent;
    // From a tap's step action until its event is raised.
    bool IsLock = false;

    void CheckActiveChangers() override;
    // The click counter of the displayed group first; otherwise InvokeClickEvent.
    void OnClick() override;
    Engine::Collider* slaveCollider() const override;
    void SetCollisionActive(bool isActive) override;
    UI::CursorTarget GetCursorTarget(Engine::GameObject* hoveredObject) override;
    virtual const std::string& Key() const = 0;
    // Collects the active groups and the choice panel, inactive ones included.
    virtual void Init();
    void OnDestroy() override;
    virtual void InvokeClickEvent();

    // Registers with NPManager, which shows or hides the point.
    void RegisterAndUpdateDisplay();
    // The look-at marker of the displayed group, else the handler's own transform.
    Engine::Transform* LookAtPos() const;
    // With isTween and time -1 a turn at the focus speed with rotation held off; otherwise over
    // time seconds (0 when !isTween). fnComplete runs when the turn completes, or at once when
    // there is no panorama view to turn.
    Engine::Tween DoFocus(bool isTween, float time, std::function<void()> fnComplete = {});
    // Starts every response (active children and wild cards, each once) without waiting.
    void PlayClickResponse();
    std::vector<NPResponseBase*> allResponses() const;
    void ShowChoice(const std::vector<TalkOption>& options, std::function<void()> fnEndEvent);
    void PlayStateAnimator(const std::string& param);
    void PlayTransferAnimator(const std::string& param);
    // The layout handler's refresh when the handler's object has one.
    void UpdateLayout();

    static void Reflect(Engine::TypeBuilder<NPHandlerBase>& t);

protected:
    Engine::Ref<NPLookAtPos> m_lookAtPos;
    Engine::Ref<NPClickCounter> m_counter;
    Engine::Ref<TalkChoice> m_talk;

private:
    Settings::BaseType m_type;
};

}  // namespace Tarn
