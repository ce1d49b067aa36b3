/*
 * Turns the place of a dragged icon into drag events near the screen edges. Start hooks the begin
 * and end lists of the ItemObject on the same object, and these switch m_isDetecting, which gates
 * Update. Update projects the icon to screen pixels and hands the point to Detect, which raises
 * the step that EdgeStep works out.
 */
#include "game/Items/ItemDragEdgeDetector.h"

#include "engine/app/Screen.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "game/Input/DomainEvents/InputDragEvent.h"
#include "game/Items/ItemObject.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Items {

void ItemDragEdgeDetector::Start() {
    m_itemObject = GetComponent<ItemObject>();
    if (ItemObject* icon = m_itemObject.get()) {
        icon->OnBeginDragEvent.Add(
            Engine::Callback<ItemObject*>::Bind<&ItemDragEdgeDetector::OnBeginDrag>(this));
        icon->OnEndDragEvent.Add(Engine::Callback<ItemObject*>::Bind<&ItemDragEdgeDetector::OnEndDrag>(this));
    }
}

// The callbacks are built from the same methods and the same object as in Start, so a change to
// one list of pairs has to be made in the other.
void ItemDragEdgeDetector::OnDestroy() {
    if (ItemObject* icon = m_itemObject.get()) {
        icon->OnBeginDragEvent.Remove(
            Engine::Callback<ItemObject*>::Bind<&ItemDragEdgeDetector::OnBeginDrag>(this));
        icon->OnEndDragEvent.Remove(
            Engine::Callback<ItemObject*>::Bind<&ItemDragEdgeDetector::OnEndDrag>(this));
    }
}

void ItemDragEdgeDetector::Update() {
    if (!m_isDetecting) return;
    ItemObject* icon = m_itemObject.get();
    if (!icon || !UI::UIManager::IsAwakened() || UI::UIManager::IsDestroyed()) return;
    Engine::Camera* camera = UI::UIManager::I()->Camera();
    if (!camera) return;
    // Uses the icon's own position, which trails the pointer, so turning starts when the icon
    // reaches the edge.
    const Engine::Vector3 screen = camera->WorldToScreenPoint(icon->transform()->position());
    Detect(Engine::Vector2(screen.x, screen.y));
}

// On a 1920 x 1080 screen with the default margin 50 and speed 1, the point (1900, 20) gives (1,
// 1): right is positive, but the vertical sign is reversed, so the bottom gives plus and the top
// minus. A point exactly on a margin gives zero.
Engine::Vector2 ItemDragEdgeDetector::EdgeStep(Engine::Vector2 p, float w, float h) const {
    if (p.x > m_margin && p.x < w - m_margin && p.y < h - m_margin && p.y > m_margin) return {};
    Engine::Vector2 step;
    if (p.x > w - m_margin) step.x = m_speed;
    if (p.x < m_margin) step.x = -m_speed;
    if (p.y > h - m_margin) step.y = -m_speed;
    if (p.y < m_margin) step.y = m_speed;
    return step;
}

void ItemDragEdgeDetector::Detect(Engine::Vector2 point) {
    const Engine::Vector2 step = EdgeStep(point, static_cast<float>(Engine::Screen::width()),
                                          static_cast<float>(Engine::Screen::height()));
    if (Puzzles::PuzzleManager::IsAwakened() && !Puzzles::PuzzleManager::IsDestroyed() &&
        Puzzles::PuzzleManager::I()->isPuzzleRunning())
        return;
    // Compares the squared length, so a speed below about 0.01 at a single edge sends nothing.
    if (step.sqrMagnitude() > kEplision)
        Utilities::DomainEvents::Raise(Inputs::InputDragEvent{Engine::Vector3(step.x, step.y, 0)});
}

void ItemDragEdgeDetector::Reflect(Engine::TypeBuilder<ItemDragEdgeDetector>& t) {
    t.Field("m_margin", &ItemDragEdgeDetector::m_margin);
    t.Field("m_speed", &ItemDragEdgeDetector::m_speed);
}

namespace {
const Engine::RegisterComponent<ItemDragEdgeDetector> kItemDragEdgeDetectorComponent;
}  // namespace

}  // namespace Tarn::Items
