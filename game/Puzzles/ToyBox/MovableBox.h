#pragma once
// A box of a move-box game: a UI element with a kinematic 2-D body and collider that slides
// along one axis at a time over a cell grid, dragged by the pointer or, held with the gamepad's
// trigger, stepped one cell per d-pad press. Other boxes and the area's walls stop it: a move
// is taken only where nothing solid lies under the middle half of the box.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/Input/Gamepad/DPadHandle/ITarnSelectable.h"
#include "game/Input/Gamepad/DPadHandle/ITarnTriggable.h"
#include "game/Puzzles/ToyBox/BoxSpace.h"

namespace Engine {
class Rigidbody2D;
}

namespace Tarn::Puzzles::ToyBox {

class DpadSelectPerformer;

class MovableBox : public Engine::MonoBehaviour,
                   public Engine::IBeginDragHandler,
                   public Engine::IDragHandler,
                   public Engine::IEndDragHandler,
                   public Inputs::ITarnSelectable,
                   public Inputs::ITarnTriggable {
public:
    BoxSpace Data;
    // One cell, in UI units.
    float Width = 100;
    float Height = 100;
    std::string DragStartSound;
    std::string DragEndSound;
    std::string MoveSound;
    std::string MoveFailSound;
    Engine::Ref<DpadSelectPerformer> m_dPadSelectPerfomer;

    Engine::ListenerList<MovableBox*> OnBoxDragging;
    Engine::ListenerList<MovableBox*> OnBoxEndDrag;
    Engine::ListenerList<MovableBox*> OnBoxEndMove;

    // Seconds of one d-pad step; the game writes it at set-up.
    float DpadMoveDuration = 0.3f;

    int X() const { return Data.Point.x; }
    int Y() const { return Data.Point.y; }
    void SetX(int x) { Data.Point.x = x; }
    void SetY(int y) { Data.Point.y = y; }

    void UpdatePosition();
    void UpdatePointFromCurrentPosition();
    Engine::Vector2 PointToPosition(Vector2Int p) const;
    Vector2Int PositionToPoint(Engine::Vector2 pos) const;

    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;

    Engine::Vector2 GetScreenPosition() const override;
    Engine::Vector2 Size() const override;
    Inputs::SelectableType SelectableType() const override { return Inputs::SelectableType::Game; }

    void SetSelected(bool on) override;
    void SetTrigger(bool on) override;
    bool Triggerable() const override { return IsMovable(); }
    Engine::Task<void> OnDPad(Engine::Vector2 vec, Inputs::TarnDPadSelect* selector) override;

    virtual bool IsMovable() const { return true; }

    // Frozen for good: no input of any kind, no highlight, no hover state. A drag under way is
    // first ended on its cell.
    void Lock();
    // For the scene to call at a drag's beginning and end.
    void PlayBeginDragSound();
    void PlayEndDragSound();

    bool draggable() const { return m_draggable; }
    bool dragging() const { return m_dragging; }
    bool locked() const { return m_locked; }
    Vector2Int prevPoint() const { return prevPos; }

    static void Reflect(Engine::TypeBuilder<MovableBox>& t);

protected:
    void Awake() override;
    // After every finished move (drag end or d-pad step).
    virtual void UpdateBoxState() {}

    Vector2Int prevPos;

private:
    Engine::Rigidbody2D* Body() const;
    void FreezeAll();
    void FreezeRotationOnly();
    // Whether anything solid but the box itself lies under the middle half of the box when its
    // centre stands at `world`.
    bool Blocked(Engine::Vector3 world) const;
    void MoveTo(Engine::Vector3 world);
    Engine::Task<void> Step(Engine::Vector3 from, Engine::Vector3 to);

    bool m_dragX = false;
    Engine::Vector3 m_currentVelocity;
    bool m_draggable = true;
    bool m_dragging = false;
    bool m_dragSoundPlayed = false;
    bool m_locked = false;
};

}  // namespace Tarn::Puzzles::ToyBox
