#pragma once
// Alpha, interactivity and hit blocking for everything under an object. Groups multiply down
// the hierarchy until one that ignores its parent groups.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace Engine {

class Transform;

// Final: the hierarchy walks below tell a group by its exact type, far cheaper than a cast.
class CanvasGroup final : public MonoBehaviour, public ICanvasRaycastFilter {
public:
    float alpha() const { return m_alpha; }
    // Stored as given; what is drawn is clamped to [0, 1].
    void SetAlpha(float a) { m_alpha = a; }
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool v) { m_interactable = v; }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { m_blocksRaycasts = v; }
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { m_ignoreParentGroups = v; }

    bool IsRaycastLocationValid(Vector2, const IEventCamera*) const override { return m_blocksRaycasts; }

    // Product of the enabled groups on `t` and its parents (up to one that ignores its parents).
    static float InheritedAlpha(const Transform* t);
    // False when an enabled group on `t` or its parents (up to one that ignores its parents) is
    // not interactable.
    static bool InheritedInteractable(const Transform* t);

    static void Reflect(TypeBuilder<CanvasGroup>& t);

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

inline const RegisterComponent<CanvasGroup> kCanvasGroupComponent;

}  // namespace Engine
