/*
 * Limits an image's hit area to its 2D colliders. Awake collects the colliders once and starts a
 * watch that sets the raycast flag from their enabled state. A raycast is then answered by taking
 * the screen point to world space and asking each surviving collider. Other methods reach the
 * colliders through Colliders(), which first blanks the destroyed ones, so its readers must test
 * for null.
 */
#include "game/UI/Widgets/Collider2DImage.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/reflection/Registration.h"
#include "engine/rx/ObserveEveryValueChanged.h"
#include "engine/ui/RectTransformUtility.h"

namespace Tarn::UI {

void Collider2DImage::Awake() {
    Engine::Image::Awake();
    // Alpha is chosen once from the sprite present now; a sprite set later needs its own SetAlpha
    // call.
    SetAlpha(sprite() ? 1.0f : 0.0f);
    m_colliders = Engine::ListPool<Engine::Collider2D*>::Get();
    for (Engine::Collider2D* c : GetComponents<Engine::Collider2D>()) {
        // Both lists grow together, because DropDestroyed matches them by index.
        m_colliders->push_back(c);
        m_refs.emplace_back(c);
    }
    // One per-frame watch of every collider's enabled flag, combined: a target while any is on.
    std::vector<Engine::Rx::Observable<bool>> flags;
    for (const auto& ref : m_refs)
        flags.push_back(Engine::Rx::ObserveEveryValueChanged(this, [ref] {
            Engine::Collider2D* c = ref.get();
            // A destroyed collider counts as disabled.
            return c && c->enabled();
        }));
    if (flags.empty()) return;
    Engine::Ref<Collider2DImage> self(this);
    // Flags of false and true give true; once the second turns false no true is found, and the
    // image stops being a target.
    Engine::Rx::Observable<bool>::CombineLatest(std::move(flags))
        .Select([](const std::vector<bool>& on) { return std::find(on.begin(), on.end(), true) != on.end(); })
        .DistinctUntilChanged()
        .Subscribe([self](bool any) {
            if (Collider2DImage* s = self.get()) s->SetRaycastTarget(any);
        })
        .AddTo(this);
}

void Collider2DImage::OnDestroy() {
    m_refs.clear();
    m_colliders.reset();  // back to the pool
    Engine::Image::OnDestroy();
}

// Entries are nulled, not erased, so the indexes of the two lists keep matching.
void Collider2DImage::DropDestroyed() const {
    if (!m_colliders) return;
    for (size_t i = 0; i < m_refs.size() && i < m_colliders->size(); ++i)
        if (!m_refs[i]) (*m_colliders)[i] = nullptr;
}

const std::vector<Engine::Collider2D*>& Collider2DImage::Colliders() const {
    // Static because a reference is returned; it serves calls made before Awake or after
    // OnDestroy.
    static const std::vector<Engine::Collider2D*> kNone;
    if (!m_colliders) return kNone;
    DropDestroyed();
    return *m_colliders;
}

void Collider2DImage::SetAlpha(float alpha) {
    Engine::Color c = color();
    c.a = alpha;
    SetColor(c);
}

bool Collider2DImage::IsRaycastLocationValid(Engine::Vector2 screenPoint,
                                             const Engine::IEventCamera* eventCamera) const {
    // The shape is tested only while the image is a raycast target.
    if (!raycastTarget()) return true;
    Engine::Vector2 local;
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint,
                                                                          eventCamera, local))
        return false;
    // The point lies on the rectangle's plane (local z 0); the colliders are asked with its world
    // x and y alone.
    Engine::Vector3 world = transform()->TransformPoint({local.x, local.y, 0});
    return AnyColliderContainsPoint({world.x, world.y});
}

bool Collider2DImage::AnyColliderContainsPoint(Engine::Vector2 worldPoint) const {
    for (Engine::Collider2D* c : Colliders())
        if (c && c->OverlapPoint(worldPoint)) return true;
    return false;
}

// Also true when there are no colliders or all of them are destroyed.
bool Collider2DImage::AllCollidersDisabled() const {
    for (Engine::Collider2D* c : Colliders())
        if (c && c->enabled()) return false;
    return true;
}

void Collider2DImage::Reflect(Engine::TypeBuilder<Collider2DImage>& t) {
    t.Base<Engine::Image>();
}

namespace {
const Engine::RegisterComponent<Collider2DImage> kCollider2DImageComponent;
}  // namespace

}  // namespace Tarn::UI
