/*
 * Keeps the tree of transforms and derives world placement from it. Local position, rotation and
 * scale are what is stored; world values are computed on each call by walking up the parents, and
 * the world setters convert back into the parent's space. Placement writes bump a shared version,
 * and a reparenting is also reported to the World and then to the ParentChanged listeners.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/TransformEvents.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldReset.h"

namespace Engine {

ListenerList<Transform*>& TransformEvents::ParentChanged() {
    // Snapshot: a listener may subscribe or unsubscribe others while the change is told.
    static ListenerList<Transform*> list{WalkRule::Snapshot};
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { list.Clear(); });
    return list;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    // Under its own descendant the transform would close a loop, and the walks up the parents
    // would never end.
    if (parent && (parent == this || parent->IsChildOf(this))) return;  // no cycles
    if (World::Get().RefuseHierarchyChange(gameObject(), parent)) return;
    // World values are read before the links change; afterwards the same calls would go through
    // the new parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    Transform* old = m_parent;
    if (old) std::erase(old->m_children, this);
    m_parent = parent;
    if (parent) parent->m_children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        // World scale 6 under a parent scale of 2 gives local 3; a parent scale of 0 keeps the
        // world value instead of dividing.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        m_localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    // Needed even without worldPositionStays: the local values are untouched, but the world
    // placement now follows another parent.
    NotePlacementChange();
    World::Get().OnParentChanged(gameObject(), old);
    auto& listeners = TransformEvents::ParentChanged();
    if (!listeners.Empty()) listeners.Invoke(this);
}

Vector3 Transform::position() const {
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(Vector3 p) {
    m_localPosition = m_parent ? m_parent->InverseTransformPoint(p) : p;
    NotePlacementChange();
}

Quaternion Transform::rotation() const {
    return m_parent ? m_parent->rotation() * m_localRotation : m_localRotation;
}

void Transform::SetRotation(Quaternion q) {
    // Solves parent * local = q for local, matching the order used in rotation().
    m_localRotation = m_parent ? Quaternion::Inverse(m_parent->rotation()) * q : q;
    NotePlacementChange();
}

Vector3 Transform::lossyScale() const {
    return m_parent ? Vector3::Scale(m_parent->lossyScale(), m_localScale) : m_localScale;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    return m_parent ? m_parent->localToWorldMatrix() * local : local;
}

void Transform::Translate(Vector3 t, Space relativeTo) {
    // In Self space the offset is turned by the rotation but not scaled, so its length stays in
    // world units.
    if (relativeTo == Space::World)
        SetPosition(position() + t);
    else
        SetPosition(position() + TransformDirection(t));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    Quaternion e = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (relativeTo == Space::Self) {
        m_localRotation = m_localRotation * e;
        NotePlacementChange();
    } else
        SetRotation(e * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 dir = worldPosition - position();
    // Within about 1e-6 units of the target there is no usable direction, so the rotation stays as
    // it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child out of bounds");
    return m_children[index];
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    std::vector<Transform*> roots;
    if (m_parent) {
        list = &m_parent->m_children;
    } else {
        for (GameObject* g : World::Get().SceneRoots(World::Get().SceneOf(gameObject())))
            roots.push_back(g->transform());
        list = &roots;
    }
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_parent) return;  // root order is the scene's load order here
    World::Get().BumpHierarchyVersion();
    auto& list = m_parent->m_children;
    std::erase(list, this);
    // The transform is already out of the list, so the upper bound means append: of 3 children 2
    // remain, and index 5 becomes 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (!m_parent) return;
    SetSiblingIndex(static_cast<int>(m_parent->m_children.size()));
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk starts at this, so a transform counts as its own child.
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == other) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    // An empty path returns this transform, and "a/" gives the same result as "a".
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first match in sibling order is taken without backtracking: if two children are
        // named A and only the second holds B, "A/B" gives null.
        for (Transform* c : t->m_children)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

void Transform::DetachChildren() {
    // Iterates over a copy because each SetParent erases the child from m_children.
    auto children = m_children;
    for (Transform* c : children) c->SetParent(nullptr);
}

}  // namespace Engine
