/*
 * Moves a box over a grid by pointer drag or d-pad step and keeps its cell, Data.Point, in line
 * with its anchored position. Both ways probe a place with Blocked before MoveTo goes there, and
 * both finish by snapping to the cell and freezing the body. A drag keeps to one axis chosen at
 * its start, while a step is a tween. m_dragging keeps a step from starting during a drag, and a
 * cleared m_draggable keeps a drag from starting during a step; Lock clears it for good.
 */
#include "game/Puzzles/ToyBox/MovableBox.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IEventCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadSelect.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/ToyBox/DpadSelectPerformer.h"
#include "game/Puzzles/ToyBox/MoveBoxGame.h"
#include "game/UI/Cursor/CursorHoverableBehaviour.h"
#include "game/UI/Widgets/UIElementHelper.h"
#include "game/Utilities/VixAudios/VixMouseSoundEventTrigger.h"

namespace Tarn::Puzzles::ToyBox {

namespace {
const Engine::RegisterComponent<MovableBox> kMovableBoxComponent;

// To the nearest whole number, halves to the even one.
int RoundHalfEven(float v) {
    const double d = v;
    const double floor = std::floor(d);
    const double frac = d - floor;
    double r = frac > 0.5 ? floor + 1 : floor;
    // 2.5 has the even floor 2 and stays 2, while 3.5 goes up to 4. Negative halves work too: -1.5
    // has floor -2 and gives -2.
    if (frac == 0.5) r = std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
    return static_cast<int>(r);
}
}  // namespace

void BoxSpace::Reflect(Engine::TypeBuilder<BoxSpace>& t) {
    t.Field("Point", &BoxSpace::Point);
    t.Field("Width", &BoxSpace::Width);
    t.Field("Height", &BoxSpace::Height);
}

void MovableBox::Awake() {
    // The cell comes from where the box stands, so with a RectTransform present a Data.Point set
    // beforehand is overwritten.
    UpdatePointFromCurrentPosition();
}

Engine::Rigidbody2D* MovableBox::Body() const {
    return GetComponent<Engine::Rigidbody2D>();
}

void MovableBox::FreezeAll() {
    if (Engine::Rigidbody2D* rb = Body()) rb->SetConstraints(Engine::RigidbodyConstraints2D::FreezeAll);
}

void MovableBox::FreezeRotationOnly() {
    if (Engine::Rigidbody2D* rb = Body()) rb->SetConstraints(Engine::RigidbodyConstraints2D::FreezeRotation);
}

// ---------------------------------------------------------------- grid

Engine::Vector2 MovableBox::PointToPosition(Vector2Int p) const {
    auto* rect = GetComponent<Engine::RectTransform>();
    const Engine::Rect r = rect ? rect->rect() : Engine::Rect();
    // Width and Height are the size of one cell, while the rect gives the size of the box; the
    // half sizes lead from its top-left corner to its centre. Rows count downwards but y grows
    // upwards, hence the minus. With cells of 100 and a 200 by 100 box, cell (2, 1) lies at (300,
    // -150).
    return {Width * static_cast<float>(p.x) + r.width / 2, -Height * static_cast<float>(p.y) - r.height / 2};
}

Vector2Int MovableBox::PositionToPoint(Engine::Vector2 pos) const {
    auto* rect = GetComponent<Engine::RectTransform>();
    const Engine::Rect r = rect ? rect->rect() : Engine::Rect();
    // A zero cell size yields cell (0, 0) instead of a division by zero.
    if (Width == 0 || Height == 0) return {};
    // The inverse of PointToPosition, rounded to the nearest cell: with the same sizes, x = 340
    // gives (340 - 100) / 100 = 2.4 and so column 2.
    return {RoundHalfEven((pos.x - r.width / 2) / Width), RoundHalfEven((pos.y + r.height / 2) / -Height)};
}

void MovableBox::UpdatePosition() {
    if (auto* rect = GetComponent<Engine::RectTransform>())
        rect->SetAnchoredPosition(PointToPosition(Data.Point));
}

void MovableBox::UpdatePointFromCurrentPosition() {
    if (auto* rect = GetComponent<Engine::RectTransform>())
        Data.Point = PositionToPoint(rect->anchoredPosition());
}

// ---------------------------------------------------------------- moving

bool MovableBox::Blocked(Engine::Vector3 world) const {
    const Engine::Vector3 scale = transform()->lossyScale();
    auto* rect = GetComponent<Engine::RectTransform>();
    const Engine::Rect r = rect ? rect->rect() : Engine::Rect(0, 0, 1, 1);
    // The probe is half the box's scaled size: 200 wide at scale 1 gives 100. The absolute value
    // keeps it positive under a mirrored scale.
    const Engine::Vector2 probe{std::abs(r.width * scale.x) * 0.5f, std::abs(r.height * scale.y) * 0.5f};
    const Engine::Collider2D* own = GetComponent<Engine::Collider2D>();
    for (Engine::Collider2D* c :
         Engine::Physics2D::OverlapBoxAll({world.x, world.y}, probe, 0, Engine::Physics2D::AllLayers)) {
        // Triggers and the box's own collider do not count; any other collider found, on any
        // layer, blocks the way.
        if (c->isTrigger() || c == own) continue;
        return true;
    }
    return false;
}

void MovableBox::MoveTo(Engine::Vector3 world) {
    // The transform is set directly, so that callers can read the new cell back right after this
    // call.
    transform()->SetPosition(world);
    if (Engine::Rigidbody2D* rb = Body()) rb->MovePosition({world.x, world.y});
}

void MovableBox::OnBeginDrag(Engine::PointerEventData& eventData) {
    if (!m_draggable || !IsMovable()) return;
    m_dragging = true;
    m_dragSoundPlayed = false;
    // The starting cell is what later tells a real move from a failed one, for the sounds.
    prevPos = Data.Point;
    // The axis holds for the whole drag: a first delta of (5, -3) picks horizontal, and a tie
    // picks vertical.
    m_dragX = std::abs(eventData.delta.x) > std::abs(eventData.delta.y);
    m_currentVelocity = Engine::Vector3::zero();
    FreezeRotationOnly();
    OnBoxDragging.Invoke(this);
}

void MovableBox::OnDrag(Engine::PointerEventData& eventData) {
    if (!m_draggable || !m_dragging) return;
    auto* rect = GetComponent<Engine::RectTransform>();
    Engine::Vector3 point;
    if (!rect || !Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
                     rect, eventData.position, eventData.pressEventCamera(), point))
        return;
    const Engine::Vector3 current = transform()->position();
    // The frame time serves as the smoothing time too, so the box trails the pointer only briefly.
    // m_currentVelocity carries over from call to call, which is why a new drag or an obstacle
    // resets it.
    const Engine::Vector3 smoothed =
        Engine::Vector3::SmoothDamp(current, point, m_currentVelocity, Engine::Time::deltaTime(),
                                    std::numeric_limits<float>::infinity(), Engine::Time::deltaTime());
    Engine::Vector3 candidate = current;
    if (m_dragX)
        candidate.x = smoothed.x;
    else
        candidate.y = smoothed.y;
    // The way there is walked in steps of a quarter of the box, so that a fast finger cannot
    // carry it through a box or a wall thinner than one frame's travel: it stops at the last
    // free step.
    const float travel = m_dragX ? candidate.x - current.x : candidate.y - current.y;
    const Engine::Vector3 size = transform()->lossyScale();
    const Engine::Rect r = rect->rect();
    // A box 200 wide has a quarter of 50, so a travel of 120 takes 3 steps of 40. The minimum of 1
    // prevents a division by zero for a box without size.
    const float quarter = std::max(0.25f * std::abs(m_dragX ? r.width * size.x : r.height * size.y), 1.0f);
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(travel) / quarter)));
    Engine::Vector3 reached = current;
    for (int i = 1; i <= steps; ++i) {
        const Engine::Vector3 next = Engine::Vector3::Lerp(current, candidate, static_cast<float>(i) / steps);
        if (Blocked(next)) {
            m_currentVelocity = Engine::Vector3::zero();
            break;
        }
        reached = next;
    }
    if (!(reached == current)) {
        MoveTo(reached);
        UpdatePointFromCurrentPosition();
    }
    // The move sound plays once per drag, when the nearest cell first differs from the starting
    // one, which is after about half a cell.
    if (!m_dragSoundPlayed && !(Data.Point == prevPos)) {
        PuzzleSoundExt::PlayOneShot(MoveSound);
        m_dragSoundPlayed = true;
    }
}

void MovableBox::OnEndDrag(Engine::PointerEventData&) {
    if (!m_draggable || !m_dragging) return;
    // Cleared before the events, so that a listener calling Lock does not end the same drag again.
    m_dragging = false;
    // Data.Point already holds the nearest cell, so this snaps the box onto it before it is frozen
    // and before listeners hear of the move.
    UpdatePosition();
    FreezeAll();
    UpdateBoxState();
    OnBoxEndDrag.Invoke(this);
    OnBoxEndMove.Invoke(this);
}

void MovableBox::PlayBeginDragSound() {
    PuzzleSoundExt::PlayOneShot(DragStartSound);
}

void MovableBox::PlayEndDragSound() {
    PuzzleSoundExt::PlayOneShot(DragEndSound);
    // The fail sound needs both conditions: a box dragged to another cell and back has played its
    // move sound and stays silent here. Setting the flag prevents a repeat.
    if (!m_dragSoundPlayed && Data.Point == prevPos) {
        PuzzleSoundExt::PlayOneShot(MoveFailSound);
        m_dragSoundPlayed = true;
    }
}

Engine::Task<void> MovableBox::OnDPad(Engine::Vector2 vec, Inputs::TarnDPadSelect*) {
    if (!IsMovable() || !m_draggable || m_dragging) return Engine::Task<void>::CompletedTask();
    auto* rect = GetComponent<Engine::RectTransform>();
    if (!rect) return Engine::Task<void>::CompletedTask();
    // Up is positive in the input but rows count downwards: (0, 1) from cell (2, 3) leads to (2,
    // 2). Fractions are cut off, so 0.9 moves no cell.
    const Vector2Int target{Data.Point.x + static_cast<int>(std::trunc(vec.x)),
                            Data.Point.y - static_cast<int>(std::trunc(vec.y))};
    const Engine::Vector2 here = rect->anchoredPosition();
    const Engine::Vector2 cell = PointToPosition(target);
    // An axis without input keeps its present coordinate.
    const Engine::Vector2 anchored{vec.x != 0 ? cell.x : here.x, vec.y != 0 ? cell.y : here.y};
    // Where that is in the world: the box stands there for an instant.
    const Engine::Vector3 from = transform()->position();
    rect->SetAnchoredPosition(anchored);
    const Engine::Vector3 to = transform()->position();
    rect->SetAnchoredPosition(here);
    if (Blocked(to)) return Engine::Task<void>::CompletedTask();
    // This refuses further steps and drags until Step has finished.
    m_draggable = false;
    prevPos = Data.Point;
    FreezeRotationOnly();
    return Step(from, to);
}

Engine::Task<void> MovableBox::Step(Engine::Vector3 from, Engine::Vector3 to) {
    // The box can be destroyed while the tween runs; this reference shows that, and it is tested
    // before members are used after the wait.
    Engine::Ref<MovableBox> self(this);
    auto value = std::make_shared<Engine::Vector3>(from);
    Engine::Tween tween = Engine::Tweens::To<Engine::Vector3>(
        [value] { return *value; },
        [this, self, value](Engine::Vector3 v) {
            *value = v;
            if (!self) return;
            MoveTo(v);
            // The game's selector of the moment: it may have gone since the step began.
            if (MoveBoxGame* game = GetComponentInParent<MoveBoxGame>(true))
                if (game->m_dpadSelector) game->m_dpadSelector->MoveToSelecting();
        },
        to, DpadMoveDuration);
    tween.SetTarget(this);
    co_await tween.AwaitCompletion();
    if (!self) co_return;
    // The cell is read from where the tween ended, then the box is placed exactly on it. The other
    // way round, it would jump back to its old cell.
    UpdatePointFromCurrentPosition();
    UpdatePosition();
    OnBoxEndMove.Invoke(this);
    FreezeAll();
    UpdateBoxState();
    if (!self) co_return;
    if (auto* mouse = GetComponent<Utilities::VixMouseSoundEventTrigger>(); mouse && !mouse->MouseUp.empty())
        PuzzleSoundExt::PlayOneShot(mouse->MouseUp);
    // A Lock during the step must outlast it, so the box becomes draggable again only if it is not
    // locked.
    m_draggable = !m_locked;
}

// ---------------------------------------------------------------- d-pad target

Engine::Vector2 MovableBox::GetScreenPosition() const {
    return UI::UIElementHelper::GetScreenPosition(transform(), GetComponentInParent<Engine::Canvas>(true));
}

Engine::Vector2 MovableBox::Size() const {
    // From cells to layout units: 2 cells of width 100 make 200.
    return {Width * static_cast<float>(Data.Width), Height * static_cast<float>(Data.Height)};
}

void MovableBox::SetSelected(bool on) {
    if (DpadSelectPerformer* p = m_dPadSelectPerfomer.get()) p->SetSelect(on);
}

void MovableBox::SetTrigger(bool on) {
    if (DpadSelectPerformer* p = m_dPadSelectPerfomer.get()) p->SetTrigger(on);
}

void MovableBox::Lock() {
    if (m_locked) return;
    // A drag the lock cuts short ends as a released one would: on its cell, counted as a move.
    if (m_dragging && m_draggable) {
        Engine::PointerEventData release;
        OnEndDrag(release);
    }
    m_locked = true;
    m_draggable = false;
    m_dragging = false;
    FreezeAll();
    SetTrigger(false);
    SetSelected(false);
    // Inactive children are included, so an image shown later does not catch the pointer either.
    for (Engine::Image* image : gameObject()->GetComponentsInChildren<Engine::Image>(true))
        image->SetRaycastTarget(false);
    if (auto* hover = GetComponent<UI::CursorHoverableBehaviour>())
        hover->SetHoverObjectType(UI::CursorTarget::Unknown);
    SetEnabled(false);
}

void MovableBox::Reflect(Engine::TypeBuilder<MovableBox>& t) {
    t.Field("Data", &MovableBox::Data);
    t.Field("Width", &MovableBox::Width);
    t.Field("Height", &MovableBox::Height);
    t.Field("DragStartSound", &MovableBox::DragStartSound);
    t.Field("DragEndSound", &MovableBox::DragEndSound);
    t.Field("MoveSound", &MovableBox::MoveSound);
    t.Field("MoveFailSound", &MovableBox::MoveFailSound);
    t.Field("m_dPadSelectPerfomer", &MovableBox::m_dPadSelectPerfomer);
    // The drag handlers here do not call these sound methods; registration makes them reachable by
    // name.
    t.Method("PlayBeginDragSound", &MovableBox::PlayBeginDragSound);
    t.Method("PlayEndDragSound", &MovableBox::PlayEndDragSound);
    t.Method("Lock", &MovableBox::Lock);
}

}  // namespace Tarn::Puzzles::ToyBox
