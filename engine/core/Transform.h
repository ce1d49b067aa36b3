#pragma once
// The hierarchy of scene objects: parent, ordered children, sibling index, paths.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

class Transform : public Component {
public:
    Transform* parent() const { return m_parent; }
    // Reparents (null: to the scene root of the object's scene). The second form keeps the
    // world placement once placements exist; the hierarchy itself behaves the same.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;

    int childCount() const { return static_cast<int>(m_children.size()); }
    // Throws std::out_of_range for a bad index, as the engine would.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return m_children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    // A child by name, or a path "a/b/c" through the children; null when absent.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

private:
    friend class GameObject;
    friend class World;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
};

}  // namespace Engine
