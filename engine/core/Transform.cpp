#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/loop/World.h"

namespace Engine {

void Transform::SetParent(Transform* parent, bool /*worldPositionStays*/) {
    if (parent == m_parent) return;
    if (parent && (parent == this || parent->IsChildOf(this))) return;  // no cycles
    Transform* old = m_parent;
    if (old) std::erase(old->m_children, this);
    m_parent = parent;
    if (parent) {
        parent->m_children.push_back(this);
        // A root moved under another tree leaves its own scene's root list.
        if (!old) gameObject()->m_sceneHandle = parent->root()->gameObject()->m_sceneHandle;
    }
    World::Get().OnParentChanged(gameObject(), old);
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
    auto& list = m_parent->m_children;
    std::erase(list, this);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (!m_parent) return;
    SetSiblingIndex(static_cast<int>(m_parent->m_children.size()));
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == other) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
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
    auto children = m_children;
    for (Transform* c : children) c->SetParent(nullptr);
}

}  // namespace Engine
