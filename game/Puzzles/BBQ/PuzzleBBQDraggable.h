#pragma once
// The barbecue maze's piece: a 2-D body dragged through the maze's colliders. Drag input adds
// up between physics steps; once per step the piece moves by it, swept against the walls, along
// the direction a fan of rays may bend when the straight way is blocked, so a drag into a wall
// slides along it. Followers keep their offsets, a looping sound plays while it moves, and a
// mouse (hardware or the gamepad's virtual one) is held on the piece while pressed. Touching
// the goal ends the drag, once.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/IPhysicsHandlers2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/PersistentEvent.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/UI/Cursor/ICursorHoverable.h"

namespace Engine {
class Canvas;
class GameObject;
class RectTransform;
class Rigidbody2D;
}  // namespace Engine
namespace Tarn::Utilities {
class SoundSwitch;
class SoundSwitchDeltaTicker;
}  // namespace Tarn::Utilities

namespace Tarn::Puzzles {

class PuzzleBBQDraggable;

class IDragStrategy {
public:
    virtual ~IDragStrategy() = default;
    virtual void OnBeginDrag(const Engine::PointerEventData* eventData) = 0;
    virtual void OnDrag(const Engine::PointerEventData* eventData) = 0;
    virtual void OnEndDrag(const Engine::PointerEventData* eventData) = 0;
    virtual void UpdateDrag() = 0;
};

// The pointer's own travel in the world, step by step.
class DragStrategyIDragHandler : public IDragStrategy {
public:
    explicit DragStrategyIDragHandler(PuzzleBBQDraggable* piece) : draggable(piece) {}
    void OnBeginDrag(const Engine::PointerEventData* eventData) override;
    void OnDrag(const Engine::PointerEventData* eventData) override;
    void OnEndDrag(const Engine::PointerEventData*) override { m_hasStart = false; }
    void UpdateDrag() override {}

    Engine::Ref<PuzzleBBQDraggable> draggable;

private:
    bool m_hasStart = false;
    Engine::Vector3 m_dragStartPoint;
    Engine::Vector2 m_deltaCache;
};

// The mouse device's movement per frame, the system pointer confined to the window meanwhile.
class DragStrategyInputAxisMethod : public IDragStrategy {
public:
    explicit DragStrategyInputAxisMethod(PuzzleBBQDraggable* piece) : draggable(piece) {}
    void OnBeginDrag(const Engine::PointerEventData*) override;
    void OnDrag(const Engine::PointerEventData*) override {}
    void OnEndDrag(const Engine::PointerEventData*) override;
    void UpdateDrag() override;

    Engine::Ref<PuzzleBBQDraggable> draggable;
};

class PuzzleBBQDraggable : public Engine::MonoBehaviour,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler,
                           public Engine::IBeginDragHandler,
                           public Engine::IDragHandler,
                           public Engine::IEndDragHandler,
                           public Engine::ITriggerHandler2D,
                           public UI::ICursorHoverable {
public:
    static constexpr float k_Eplision = 0.0001f;

    PuzzleBBQDraggable();
    ~PuzzleBBQDraggable() override;

    Engine::Ref<Engine::GameObject> goal;
    std::vector<Engine::Ref<Engine::GameObject>> followers;
    float dragSpeedMultipier = 2.5f;
    float gamepadSpeedMultipier = 2.5f;
    std::vector<Engine::Ref<Engine::GameObject>> nonGrabbingDisplay;
    std::vector<Engine::Ref<Engine::GameObject>> grabbingDisplay;
    Engine::PersistentEvent<> onPointerDownEvent;
    Engine::PersistentEvent<> onPointerUpEvent;
    Engine::Ref<Utilities::SoundSwitch> movingSound;
    int numRays = 10;
    float angleRange = 45;
    float rayDistance = 2;

    void Initialize();
    bool initialized() const { return m_initialized; }
    Engine::Vector2 GetBestDirection(Engine::Vector2 targetDirection) const;
    void SetGrabActivation(bool isGrabbing);
    void StickMouseToTargetPos(Engine::Vector3 targetPos);
    // One physics step's move: the owed drag, swept; then the followers and the held pointer.
    void MoveRigidbodyAndFollowers();
    void OnReachGoal();
    void AppendDelta(Engine::Vector2 delta) { m_deltaSum += delta; }
    // Drag accumulation as both strategies apply it: the direction bent by the fan, times len.
    void AccumulateDrag(Engine::Vector2 direction, float length);
    void HandleDummyPointerDownUp(Engine::Vector2 direction);
    bool IsMouseControl() const;
    // Ends a drag in progress and lets go of the piece.
    void Release();

    bool isPress() const { return m_isPress; }
    bool isGoal() const { return m_isGoal; }
    Engine::Vector2 deltaSum() const { return m_deltaSum; }
    Engine::Rx::Observable<bool> goalObservable() const { return m_goalSubject.AsObservable(); }
    Engine::Canvas* canvas() const;
    Engine::RectTransform* canvasTransform() const;
    IDragStrategy* dragStrategy() const { return m_dragStrategy.get(); }
    void SetDragStrategy(std::unique_ptr<IDragStrategy> strategy) { m_dragStrategy = std::move(strategy); }

    UI::CursorTarget GetCursorTarget(Engine::GameObject* hoveredObject) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Reflect(Engine::TypeBuilder<PuzzleBBQDraggable>& t);

private:
    void PointerDown();
    void PointerUp();
    void Listen(bool on);

    std::vector<Engine::Vector3> m_followersStartDiff;
    Engine::Ref<Engine::Rigidbody2D> m_rigidBody2D;
    Engine::Ref<Engine::Canvas> m_canvas;
    std::unique_ptr<IDragStrategy> m_dragStrategy;
    Engine::Vector2 m_deltaSum;
    bool m_isPress = false;
    std::unique_ptr<Utilities::SoundSwitchDeltaTicker> m_soundTicker;
    Engine::Rx::Subject<float> m_moveDeltaSubject;
    Engine::Rx::Subject<bool> m_goalSubject;
    bool m_isGoal = false;
    bool m_initialized = false;
    bool m_listening = false;
};

}  // namespace Tarn::Puzzles
