/*
 * Moves the barbecue piece through its maze. Pointer events set the press state and go to a drag
 * strategy, which turns pointer movement into a direction and length for AccumulateDrag; that
 * bends the direction round walls and adds to m_deltaSum. Once per physics step
 * MoveRigidbodyAndFollowers spends the sum, places the followers, pulls the mouse to the piece and
 * reports the distance for the sound. Initialize must run before any of this works, and touching
 * the goal ends dragging for good.
 */
#include "game/Puzzles/BBQ/PuzzleBBQDraggable.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/input/Mouse.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Input/Gamepad/VirtualMouseExt.h"
#include "game/Input/InputManager.h"
#include "game/Puzzles/BBQ/BbqRayFan.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Utilities/DragAsDeltaObservable.h"
#include "game/Utilities/VixAudios/SoundSwitch.h"
#include "game/Utilities/VixAudios/SoundSwitchDeltaTicker.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleBBQDraggable> kPuzzleBBQDraggableComponent;
// Size of the ray array on the stack in GetBestDirection, and so the upper limit for numRays.
constexpr int kMaxRays = 64;

// The pointer on the canvas's plane, seen through the camera that pressed.
bool PointerInWorld(const PuzzleBBQDraggable& piece, const Engine::PointerEventData& eventData,
                    Engine::Vector3& world) {
    // Fails when no canvas is known, and OnDrag then skips that event.
    Engine::RectTransform* rect = piece.canvasTransform();
    return rect && Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                       rect, eventData.position, eventData.pressEventCamera(), world);
}
}  // namespace

// ---------------------------------------------------------------- strategies

void DragStrategyIDragHandler::OnBeginDrag(const Engine::PointerEventData* eventData) {
    PuzzleBBQDraggable* piece = draggable.get();
    if (!piece || !eventData) return;
    Engine::Canvas* canvas = piece->canvas();
    Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
        piece->canvasTransform(), eventData->position, canvas ? canvas->worldCamera() : nullptr,
        m_dragStartPoint);
}

void DragStrategyIDragHandler::OnDrag(const Engine::PointerEventData* eventData) {
    PuzzleBBQDraggable* piece = draggable.get();
    if (!piece || !eventData) return;
    Engine::Vector3 p;
    if (!PointerInWorld(*piece, *eventData, p)) return;
    // A drag whose start was not seen here starts from its first step.
    if (!m_hasStart) {
        m_dragStartPoint = p;
        m_hasStart = true;
        return;
    }
    // Each event measures from the previous one, not from the press. A pointer going from x 2.0 to
    // 2.3 yields direction (1, 0) and length 0.3.
    const Engine::Vector3 delta = p - m_dragStartPoint;
    m_dragStartPoint = p;
    m_deltaCache = {delta.x, delta.y};
    const float len = delta.magnitude();
    // A step too short to normalise becomes a zero direction, which AccumulateDrag drops.
    Engine::Vector2 dir =
        len > 0.00001f ? Engine::Vector2(delta.x / len, delta.y / len) : Engine::Vector2::zero();
    piece->AccumulateDrag(dir, len);
}

void DragStrategyInputAxisMethod::OnBeginDrag(const Engine::PointerEventData*) {
    // Keeps the pointer inside the window while dragging; OnEndDrag has to undo it.
    Engine::Cursor::SetLockState(Engine::CursorLockMode::Confined);
}

void DragStrategyInputAxisMethod::OnEndDrag(const Engine::PointerEventData*) {
    Engine::Cursor::SetLockState(Engine::CursorLockMode::None);
}

// Polled from the piece's Update instead of following drag events, so it checks the press itself.
// With mouse delta (30, 40), multiplier 2 and a frame of 0.02 s, v is (1.2, 1.6): length 2,
// direction (0.6, 0.8).
void DragStrategyInputAxisMethod::UpdateDrag() {
    PuzzleBBQDraggable* piece = draggable.get();
    if (!piece || !piece->isPress()) return;
    Inputs::InputManager* input = Inputs::InputManager::I();
    Engine::Mouse* mouse = input ? input->ActiveMouse() : nullptr;
    if (!mouse) return;
    float multiplier = piece->dragSpeedMultipier;
    if (input->IsGamepad())
        multiplier = piece->gamepadSpeedMultipier;
    else if (Engine::Application::platform() == Engine::RuntimePlatform::OSXPlayer)
        multiplier = piece->dragSpeedMultipier * 0.2f;
    const Engine::Vector2 v = mouse->delta() * (multiplier * Engine::Time::deltaTime());
    const float len = v.magnitude();
    piece->AccumulateDrag(len > 0.00001f ? v / len : Engine::Vector2::zero(), len);
}

// ---------------------------------------------------------------- the piece

PuzzleBBQDraggable::PuzzleBBQDraggable() = default;
// Defaulted here, where the sound ticker that the unique_ptr deletes is a complete type.
PuzzleBBQDraggable::~PuzzleBBQDraggable() = default;

Engine::Canvas* PuzzleBBQDraggable::canvas() const {
    return m_canvas.get();
}

Engine::RectTransform* PuzzleBBQDraggable::canvasTransform() const {
    Engine::Canvas* c = m_canvas.get();
    return c ? c->rectTransform() : nullptr;
}

void PuzzleBBQDraggable::Initialize() {
    // Later calls change nothing, so re-entering the puzzle keeps the follower offsets taken the
    // first time.
    if (m_initialized) return;
    m_initialized = true;
    m_canvas = GetComponentInParent<Engine::Canvas>(true);
    m_rigidBody2D = GetComponent<Engine::Rigidbody2D>();
    const Engine::Vector3 at = transform()->position();
    m_followersStartDiff.clear();
    for (const auto& f : followers) {
        Engine::GameObject* go = f.get();
        // A missing follower still gets an entry, keeping both lists aligned by index.
        m_followersStartDiff.push_back(go ? at - go->transform()->position() : Engine::Vector3::zero());
    }
    m_dragStrategy = std::make_unique<DragStrategyIDragHandler>(this);
    if (Utilities::SoundSwitch* ss = movingSound.get()) {
        m_soundTicker = std::make_unique<Utilities::SoundSwitchDeltaTicker>(ss);
        DragAsDeltaObservable::AsDragListenObservable(m_moveDeltaSubject.AsObservable(), 0.1f)
            .Subscribe([this](float delta) {
                if (m_soundTicker) m_soundTicker->Tick(delta);
            })
            .AddTo(this);
    }
    // OnEnable does nothing until m_initialized is set, so a piece that was already enabled has to
    // start listening here.
    Listen(isActiveAndEnabled());
}

void PuzzleBBQDraggable::Listen(bool on) {
    // Prevents a second registration, which would run the move twice per physics step. Initialize,
    // OnEnable and OnDisable can therefore call this freely.
    if (on == m_listening) return;
    m_listening = on;
    auto cb = Engine::Callback<>::Bind<&PuzzleBBQDraggable::MoveRigidbodyAndFollowers>(this);
    if (on)
        Engine::Physics2D::onStep().Add(cb);
    else
        Engine::Physics2D::onStep().Remove(cb);
}

void PuzzleBBQDraggable::OnEnable() {
    if (m_initialized) Listen(true);
}

void PuzzleBBQDraggable::OnDisable() {
    Listen(false);
}

void PuzzleBBQDraggable::Update() {
    if (m_dragStrategy) m_dragStrategy->UpdateDrag();
}

// Returns d itself when the way is clear, d turned along the chosen ray when it is not, or zero
// when no ray will do. The straight probe is as long as d, so the unit vectors from the strategies
// look one world unit ahead, while the fan uses rayDistance.
Engine::Vector2 PuzzleBBQDraggable::GetBestDirection(Engine::Vector2 d) const {
    const Engine::Vector3 p3 = transform()->position();
    const Engine::Vector2 origin{p3.x, p3.y};
    const float length = d.magnitude();
    if (length <= 0) return d;
    Engine::RaycastHit2D straight =
        Engine::Physics2D::Raycast(origin, d, length, Engine::Physics2D::DefaultRaycastLayers, gameObject());
    if (!straight) return d;
    FanRay rays[kMaxRays];
    // With numRays at 0 or below no ray is cast, ChooseFanRay returns -1, and a blocked piece
    // stays put.
    const int count = std::clamp(numRays, 0, kMaxRays);
    for (int i = 0; i < count; ++i) {
        rays[i].angle = FanAngle(i, count, angleRange);
        Engine::RaycastHit2D hit =
            Engine::Physics2D::Raycast(origin, RotateDirection(d, rays[i].angle), rayDistance,
                                       Engine::Physics2D::DefaultRaycastLayers, gameObject());
        rays[i].blocked = static_cast<bool>(hit);
        // Only read for blocked rays.
        rays[i].distance = hit.distance;
    }
    const int chosen = ChooseFanRay(rays, count);
    return chosen < 0 ? Engine::Vector2::zero() : RotateDirection(d, rays[chosen].angle);
}

void PuzzleBBQDraggable::AccumulateDrag(Engine::Vector2 direction, float length) {
    if (m_isGoal) return;
    const Engine::Vector2 best = GetBestDirection(direction);
    if (best.sqrMagnitude() < 1e-10f) return;
    // Only the direction is bent; the length of the drag is kept. A step of 0.3 along (1, 0),
    // turned by 30 degrees, adds about (0.26, 0.15).
    m_deltaSum += best.normalized() * length;
}

void PuzzleBBQDraggable::MoveRigidbodyAndFollowers() {
    const Engine::Vector2 d = m_deltaSum;
    // Cleared as soon as it is read, so all input gathered between two physics steps is applied
    // together and just once.
    m_deltaSum = Engine::Vector2::zero();
    const Engine::Vector3 p = transform()->position();
    const Engine::Vector3 target{p.x + d.x, p.y + d.y, p.z};
    if (d.sqrMagnitude() > 0) {
        // With a body the move goes through physics; the transform is set directly only when there
        // is none.
        if (Engine::Rigidbody2D* body = m_rigidBody2D.get())
            body->SweepPosition({target.x, target.y});
        else
            transform()->SetPosition(target);
    }
    // Undoes the offset taken in Initialize: a piece at x 10 with a follower at 7 stored 3, so
    // with p.x at 12 the follower goes to 9. Checking both sizes covers a followers list that
    // changed length since.
    for (size_t i = 0; i < followers.size() && i < m_followersStartDiff.size(); ++i)
        if (Engine::GameObject* go = followers[i].get())
            go->transform()->SetPosition(p - m_followersStartDiff[i]);
    if (m_isPress) StickMouseToTargetPos(target);
    // Sent on every step, zeros included, so the listener also learns that the piece is at rest.
    m_moveDeltaSubject.OnNext(d.magnitude());
}

// Puts the mouse at the piece's projected position, so the pointer does not run ahead when walls
// slow or turn the piece. Without a mouse or puzzle camera it is left alone.
void PuzzleBBQDraggable::StickMouseToTargetPos(Engine::Vector3 targetPos) {
    Inputs::InputManager* input = Inputs::InputManager::I();
    Engine::Mouse* mouse = input ? input->ActiveMouse() : nullptr;
    if (!mouse) return;
    PuzzleManager* manager = PuzzleManager::I();
    Engine::Camera* camera = manager ? manager->puzzleCamera() : nullptr;
    if (!camera) return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(targetPos);
    Inputs::VirtualMouseExt::StickMouseTo(mouse, screen.x, screen.y);
}

void PuzzleBBQDraggable::SetGrabActivation(bool isGrabbing) {
    for (const auto& go : grabbingDisplay)
        if (go) go->SetActive(isGrabbing);
    for (const auto& go : nonGrabbingDisplay)
        if (go) go->SetActive(!isGrabbing);
}

void PuzzleBBQDraggable::PointerDown() {
    m_isPress = true;
    SetGrabActivation(true);
    onPointerDownEvent.Invoke();
}

void PuzzleBBQDraggable::PointerUp() {
    // Makes a repeated release harmless: after the goal or Release has ended the press, the later
    // pointer-up event does not invoke onPointerUpEvent again.
    if (!m_isPress) return;
    m_isPress = false;
    onPointerUpEvent.Invoke();
    SetGrabActivation(false);
}

void PuzzleBBQDraggable::Release() {
    // There is no pointer event behind this call, so strategies must accept null.
    if (m_dragStrategy) m_dragStrategy->OnEndDrag(nullptr);
    PointerUp();
}

void PuzzleBBQDraggable::HandleDummyPointerDownUp(Engine::Vector2 direction) {
    // Compared with the squared length. A value exactly at the threshold changes nothing, and an
    // unchanged state is not signalled again.
    if (direction.sqrMagnitude() > k_Eplision && !m_isPress)
        PointerDown();
    else if (direction.sqrMagnitude() < k_Eplision && m_isPress)
        PointerUp();
}

bool PuzzleBBQDraggable::IsMouseControl() const {
    Inputs::InputManager* input = Inputs::InputManager::I();
    // No input manager counts as mouse control.
    return !input || !input->IsGamepad();
}

void PuzzleBBQDraggable::OnReachGoal() {
    if (Engine::GameObject* g = goal.get()) g->SetActive(false);
    if (m_dragStrategy) m_dragStrategy->OnEndDrag(nullptr);
    // The press ends before subscribers hear of the goal, because the puzzle's FinalStep
    // deactivates this object from inside OnNext.
    PointerUp();
    const Engine::Vector3 p = transform()->localPosition();
    Engine::Debug::Log(Engine::Format("[BBQ] the piece reached the goal at ({0:F0}, {1:F0})", p.x, p.y));
    m_goalSubject.OnNext(true);
    // PointerUp switched the visuals to the released state; this puts the grabbed look back for
    // the end.
    SetGrabActivation(true);
}

void PuzzleBBQDraggable::OnTriggerEnter2D(Engine::Collider2D* other) {
    if (m_isGoal || !other || !goal || other->gameObject() != goal.get()) return;
    // Set before the notification so that another trigger contact cannot report the goal twice. It
    // also stops AccumulateDrag and refuses new presses.
    m_isGoal = true;
    OnReachGoal();
}

UI::CursorTarget PuzzleBBQDraggable::GetCursorTarget(Engine::GameObject*) {
    return m_isPress ? UI::CursorTarget::Hide : UI::CursorTarget::Puzzle_Grab;
}

void PuzzleBBQDraggable::OnPointerDown(Engine::PointerEventData&) {
    if (!m_initialized || m_isGoal) return;
    PointerDown();
    const Engine::Vector3 p = transform()->localPosition();
    Engine::Debug::Log(Engine::Format("[BBQ] the piece taken at ({0:F0}, {1:F0})", p.x, p.y));
}

void PuzzleBBQDraggable::OnPointerUp(Engine::PointerEventData&) {
    // Read before PointerUp clears it, so only a real release is logged.
    const bool was = m_isPress;
    PointerUp();
    if (was) {
        const Engine::Vector3 p = transform()->localPosition();
        Engine::Debug::Log(Engine::Format("[BBQ] the piece let go at ({0:F0}, {1:F0})", p.x, p.y));
    }
}

void PuzzleBBQDraggable::OnBeginDrag(Engine::PointerEventData& eventData) {
    // Needs an accepted press, so a drag begun before Initialize or after the goal never reaches
    // the strategy.
    if (m_dragStrategy && m_isPress) m_dragStrategy->OnBeginDrag(&eventData);
}

void PuzzleBBQDraggable::OnDrag(Engine::PointerEventData& eventData) {
    if (m_dragStrategy && m_isPress) m_dragStrategy->OnDrag(&eventData);
}

void PuzzleBBQDraggable::OnEndDrag(Engine::PointerEventData& eventData) {
    // Passed on even without a press, since the goal may have ended it mid-drag and the strategy
    // still has to clean up.
    if (m_dragStrategy) m_dragStrategy->OnEndDrag(&eventData);
}

void PuzzleBBQDraggable::Reflect(Engine::TypeBuilder<PuzzleBBQDraggable>& t) {
    t.Field("goal", &PuzzleBBQDraggable::goal);
    t.Field("followers", &PuzzleBBQDraggable::followers);
    // The registered names repeat the members' spelling; data that refers to them by name depends
    // on it staying the same.
    t.Field("dragSpeedMultipier", &PuzzleBBQDraggable::dragSpeedMultipier);
    t.Field("gamepadSpeedMultipier", &PuzzleBBQDraggable::gamepadSpeedMultipier);
    t.Field("nonGrabbingDisplay", &PuzzleBBQDraggable::nonGrabbingDisplay);
    t.Field("grabbingDisplay", &PuzzleBBQDraggable::grabbingDisplay);
    t.Field("onPointerDownEvent", &PuzzleBBQDraggable::onPointerDownEvent);
    t.Field("onPointerUpEvent", &PuzzleBBQDraggable::onPointerUpEvent);
    t.Field("movingSound", &PuzzleBBQDraggable::movingSound);
    t.Field("numRays", &PuzzleBBQDraggable::numRays);
    t.Field("angleRange", &PuzzleBBQDraggable::angleRange);
    t.Field("rayDistance", &PuzzleBBQDraggable::rayDistance);
}

}  // namespace Tarn::Puzzles
