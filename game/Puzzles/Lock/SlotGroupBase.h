#pragma once
// One group of a slot lock (a reel or a switch): a click with the primary button steps it
// forward; its root moves by m_offset per step. It reports the start of a step, the end of a
// step and a possible answer through three lists, each starting with one empty handler.
// SendRoll, SlotStart and SlotStop are for scene and animation events.
#include "engine/animation/AnimationCurve.h"
#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/ListenerList.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/Input/Highlight/ITarnHighlightUI.h"
#include "game/Puzzles/Lock/SlotDirection.h"
#include "game/UI/Cursor/ICursorHoverable.h"

namespace Engine {
class Image;
}

namespace Tarn::Puzzles {

class SlotGroupBase : public Engine::MonoBehaviour,
                      public Engine::IPointerClickHandler,
                      public UI::ICursorHoverable,
                      public Inputs::Highlight::ITarnHighlightUI {
public:
    SlotGroupBase();

    Engine::Ref<Engine::Transform> m_root;
    SlotDirection m_direction = SlotDirection::Vertical;
    Engine::Vector3 m_offset = Engine::Vector3::zero();
    Engine::AnimationCurve m_curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    float m_time = 0.5f;
    Engine::Ref<Engine::Image> m_highlightImage;
    Engine::Ref<Engine::Image> m_highlightImageSub;
    bool m_isTweening = false;
    bool m_isLocked = false;

    Engine::ListenerList<> OnClickEvent;
    Engine::ListenerList<> RollFinishedEvent;
    Engine::ListenerList<> CheckAnswerEvent;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    UI::CursorTarget GetCursorTarget(Engine::GameObject* hoveredObject) override;
    void SetHighlight(bool isHightlight) override;
    virtual bool IsCorrect() const = 0;
    // +1 a forward step, -1 a backward one.
    virtual Engine::Task<void> Roll(int direction) = 0;
    // Authoring hooks; nothing at run time.
    virtual void Rebuild() {}
    virtual void Reposition() {}
    virtual void SetDefaultAndAnswer() {}

    void SendRoll(int direction);
    void SlotStart();
    void SlotStop();
    void RaiseClickEvent() { OnClickEvent.Invoke(); }
    void RaiseCheckAnswerEvent() { CheckAnswerEvent.Invoke(); }
    void RaiseRollFinishedEvent() { RollFinishedEvent.Invoke(); }

    static void Reflect(Engine::TypeBuilder<SlotGroupBase>& t);

protected:
    // One step of the root: a relative local move of `by` over m_time along m_curve; an empty
    // tween without a root.
    Engine::Tween MoveRoot(Engine::Vector3 by) const;
};

}  // namespace Tarn::Puzzles
