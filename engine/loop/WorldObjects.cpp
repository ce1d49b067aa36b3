// The object registry and the lifecycle: activation, enabling, creation, destruction.
#include <algorithm>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldGuard.h"

namespace Engine {

// ---------------------------------------------------------------- lifecycle

void World::Enable(MonoBehaviour* mb) {
    // m_enabledNotified records that OnEnable was given and OnDisable is still owed, so a repeated
    // Enable does nothing. A component queued for destruction is never enabled again.
    if (mb->m_enabledNotified || mb->m_destroyQueued) return;
    // Set before the handler runs: an OnEnable that disables its own component then reaches
    // Disable with the flag up and gets its matching OnDisable.
    mb->m_enabledNotified = true;
    // Only components whose Start has run go into the update lists; the others wait in
    // m_startQueue. Disable leaves that queue alone, so m_inStartQueue keeps an enable, disable,
    // enable sequence before Start down to one entry.
    if (mb->m_started)
        Enlist(mb);
    else if (!mb->m_inStartQueue) {
        mb->m_inStartQueue = true;
        m_startQueue.emplace_back(mb);
    }
    Guard(mb, [mb] { mb->OnEnable(); });
}

// Does nothing unless OnEnable was given, so the activation and destruction paths call it without
// checking first. The component is off both update lists before OnDisable runs.
void World::Disable(MonoBehaviour* mb) {
    if (!mb->m_enabledNotified) return;
    mb->m_enabledNotified = false;
    RemoveFromList(m_updaters, mb->m_updateIndex, m_updaterHoles);
    RemoveFromList(m_lateUpdaters, mb->m_lateUpdateIndex, m_lateUpdaterHoles);
    Guard(mb, [mb] { mb->OnDisable(); });
}

// On an active object outside a build, Awake and OnEnable run right here, before the attach
// returns. Otherwise m_awoken stays false, and EndBuild or the first activation in RefreshActive
// wakes the component later.
void World::OnAttached(GameObject* go, Component* c) {
    ++m_hierarchyVersion;
    auto* mb = dynamic_cast<MonoBehaviour*>(c);
    if (go->m_dying) {
        c->m_destroyQueued = true;  // goes with its object, never woken
        return;
    }
    if (!mb || !go->m_activeInHierarchy || go->m_pendingAwake) return;
    Ref<MonoBehaviour> keep(mb);
    // Set before Awake so that a change of enabled made inside Awake passes the m_awoken test in
    // OnEnabledChanged. If that already gave OnEnable, the Enable below finds m_enabledNotified
    // set and does nothing.
    mb->m_awoken = true;
    Guard(mb, [mb] { mb->Awake(); });
    // Awake may have ended the component, disabled it or deactivated the object, so all three are
    // read afresh. An Awake that throws is logged by Guard and the component is still enabled.
    if (keep && mb->enabled() && go->m_activeInHierarchy) Enable(mb);
}

void World::OnEnabledChanged(Behaviour* b) {
    ++m_hierarchyVersion;
    auto* mb = dynamic_cast<MonoBehaviour*>(b);
    // A Behaviour that is not a MonoBehaviour has no OnEnable/OnDisable pair here; it is only told
    // when it is switched off while its object is active and built.
    if (!mb && !b->enabled() && b->gameObject() && b->gameObject()->m_activeInHierarchy &&
        !b->gameObject()->m_pendingAwake)
        b->OnBecameInactive();
    // Before Awake the change needs no action: whichever path wakes the component reads enabled()
    // right after Awake.
    if (!mb || !mb->m_awoken || !mb->gameObject()->m_activeInHierarchy) return;
    if (mb->enabled())
        Enable(mb);
    else
        Disable(mb);
}

void World::OnSetActive(GameObject* go) {
    ++m_hierarchyVersion;
    // A root counts as having an active parent, so its own m_activeSelf alone decides.
    Transform* p = go->m_transform->parent();
    RefreshActive(go, p ? p->gameObject()->m_activeInHierarchy : true);
}

// Expects the transform to hold its new parent already. A move from one parent to another leaves
// m_sceneHandle alone, so below a root the handle may be out of date; only the root's counts. That
// is why an object becoming a root reads it from its former root: a child brought from scene 1
// under a root of scene 2 and then detached joins scene 2.
void World::OnParentChanged(GameObject* go, Transform* oldParent) {
    ++m_hierarchyVersion;
    Transform* p = go->m_transform->parent();
    if (!p && oldParent) {
        // Became a root: joins the scene of its former root.
        GameObject* formerRoot = oldParent->root()->gameObject();
        go->m_sceneHandle = formerRoot->m_sceneHandle;
        if (auto* roots = RootListOf(go->m_sceneHandle)) roots->push_back(go);
    } else if (p && !oldParent) {
        // A root moved under another tree: off its own scene's root list first, then it belongs
        // to the scene of its new root (a persistent one, or another loaded scene).
        if (auto* roots = RootListOf(go->m_sceneHandle)) std::erase(*roots, go);
        go->m_sceneHandle = p->root()->gameObject()->m_sceneHandle;
    }
    RefreshActive(go, p ? p->gameObject()->m_activeInHierarchy : true);
}

// Tests m_dying, which DestroyGameObjectNow sets, and not m_destroyQueued: an object merely queued
// for destruction can still be moved or take children.
bool World::RefuseHierarchyChange(GameObject* go, Transform* newParent) {
    GameObject* parent = newParent ? newParent->gameObject() : nullptr;
    if (go->m_dying) {
        Debug::LogError("Cannot change the parent of '" + go->name() + "' while it is being destroyed.", go);
        return true;
    }
    if (parent && parent->m_dying) {
        Debug::LogError("Cannot set '" + parent->name() + "' as the parent of '" + go->name() +
                            "' while it is being destroyed.",
                        go);
        return true;
    }
    return false;
}

// Brings an object and its subtree to the activity that follows from the parent. An unchanged
// result ends the recursion, as nothing below can differ either: switching on a child of an
// inactive parent gives false && true = false, the value it had, so no handler runs.
void World::RefreshActive(GameObject* go, bool parentActive) {
    bool now = parentActive && go->m_activeSelf;
    if (now == go->m_activeInHierarchy) return;
    // Stored before any handler runs, so a handler that switches the object again starts a nested
    // call that compares against the new value, and a component attached by a handler is woken by
    // OnAttached.
    go->m_activeInHierarchy = now;
    // Inside a build only the flags move; EndBuild later wakes what is active by then.
    if (go->m_pendingAwake) {
        for (Transform* child : go->m_transform->Children()) RefreshActive(child->gameObject(), now);
        return;
    }
    // Handlers may add or remove components and children, so the walk uses a copy made of Refs,
    // which read as null once their target is gone.
    Ref<GameObject> keep(go);
    std::vector<Ref<Component>> comps;
    comps.reserve(go->m_components.size());
    for (auto& c : go->m_components) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        auto* mb = dynamic_cast<MonoBehaviour*>(ref.get());
        if (!mb) {
            auto* b = dynamic_cast<Behaviour*>(ref.get());
            if (b && !now && b->enabled() && go->m_activeInHierarchy == now) b->OnBecameInactive();
            continue;
        }
        // Its OnDisable and the end of its routines come with its destruction.
        if (mb->m_destroyQueued) continue;
        if (go->m_activeInHierarchy != now) break;  // a hook switched it back
        if (now) {
            if (!mb->m_awoken) {
                mb->m_awoken = true;
                Guard(mb, [mb] { mb->Awake(); });
            }
            if (ref && mb->enabled() && go->m_activeInHierarchy) Enable(mb);
        } else {
            Disable(mb);
            // Routines stop when the object goes inactive. Disabling just the component, through
            // OnEnabledChanged, leaves them running.
            StopRoutinesOf(mb);
        }
    }
    // If a handler flipped the activity, the nested call has already dealt with the children.
    if (!keep || go->m_activeInHierarchy != now) return;
    std::vector<Ref<Transform>> children(go->m_transform->Children().begin(),
                                         go->m_transform->Children().end());
    for (auto& child : children)
        if (child) RefreshActive(child->gameObject(), go->m_activeInHierarchy);
}

// ---------------------------------------------------------------- objects

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    return CreateGameObject(std::move(name), parent, std::unique_ptr<Transform>(new Transform()),
                            "Transform");
}

GameObject* World::CreateGameObject(std::string name, Transform* parent, std::unique_ptr<Transform> t,
                                    std::string_view typeName) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    m_objects.emplace(go, std::move(owned));
    go->m_transform = t.get();
    static_cast<Component*>(t.get())->m_typeName = typeName;
    static_cast<Component*>(t.get())->m_gameObject = go;
    go->m_components.push_back(std::move(t));
    // While a scene's builder runs, new objects join that scene and not the active one: with
    // m_loadingScene 3 and m_activeScene 1 the object gets 3. Zero means no builder is running.
    go->m_sceneHandle = m_loadingScene ? m_loadingScene : m_activeScene;
    // Has to be set before components are attached, since OnAttached reads it to hold back Awake.
    go->m_pendingAwake = m_buildDepth > 0;
    // Every new object starts as a root, even when a parent is given; OnParentChanged takes it off
    // this list when it moves under the parent.
    if (auto* roots = RootListOf(go->m_sceneHandle)) roots->push_back(go);
    if (parent && parent->gameObject()->m_dying) {
        // No new children for a dying tree: it is made at the scene root and does not outlive the frame.
        Debug::LogError("Cannot create '" + go->name() + "' under '" + parent->gameObject()->name() +
                            "' while it is being destroyed.",
                        go);
        QueueDestroy(go);
    } else if (parent) {
        go->m_transform->SetParent(parent, false);
    }
    return go;
}

void World::EndBuild(const std::vector<GameObject*>& roots) {
    ++m_hierarchyVersion;
    // With two nested builds the inner end takes the depth from 2 to 1 and only stores its roots;
    // the outer end reaches 0 and wakes both sets.
    if (m_buildDepth > 0) --m_buildDepth;
    for (GameObject* r : roots)
        if (r) m_pendingBuildRoots.emplace_back(r);
    if (m_buildDepth > 0) return;  // an enclosing build wakes everything at its end
    // Taken out of the member first, so a build begun inside an Awake below gathers its own roots.
    auto pendingRoots = std::move(m_pendingBuildRoots);
    m_pendingBuildRoots.clear();
    std::vector<Ref<GameObject>> order;
    // The order is fixed and m_pendingAwake cleared on every tree before the first Awake. A root
    // listed twice, or lying under another listed root, is collected once because its flag is
    // already down.
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        if (!g->m_pendingAwake) return;
        g->m_pendingAwake = false;
        order.emplace_back(g);
        for (Transform* child : g->m_transform->Children()) collect(child->gameObject());
    };
    for (auto& root : pendingRoots)
        if (root) collect(root.get());
    for (auto& ref : order) {
        GameObject* go = ref.get();
        // An inactive object is passed over; with m_pendingAwake cleared, its first activation
        // wakes it through RefreshActive.
        if (!go || !go->m_activeInHierarchy) continue;
        std::vector<Ref<Component>> comps;
        for (auto& c : go->m_components) comps.emplace_back(c.get());
        for (auto& cref : comps) {
            auto* mb = dynamic_cast<MonoBehaviour*>(cref.get());
            // An earlier Awake may have woken this component already, for instance by activating
            // its object, so m_awoken is tested again here.
            if (!mb || mb->m_awoken || mb->m_destroyQueued || !go->m_activeInHierarchy) continue;
            mb->m_awoken = true;
            Guard(mb, [mb] { mb->Awake(); });
            if (cref && mb->enabled() && go->m_activeInHierarchy) Enable(mb);
        }
    }
}

Transform* World::ReplaceTransform(GameObject* go, std::unique_ptr<Transform> t, std::string_view typeName) {
    ++m_hierarchyVersion;
    Transform* old = go->m_transform;
    Transform* fresh = t.get();
    static_cast<Component*>(fresh)->m_typeName = typeName;
    static_cast<Component*>(fresh)->m_gameObject = go;
    fresh->m_parent = old->m_parent;
    fresh->m_children = std::move(old->m_children);
    old->m_children.clear();
    for (Transform* c : fresh->m_children) c->m_parent = fresh;
    // Overwriting the entry in place keeps the sibling order. A root needs no such step, because
    // root lists hold objects, not transforms.
    if (Transform* p = old->m_parent) std::replace(p->m_children.begin(), p->m_children.end(), old, fresh);
    fresh->m_localPosition = old->m_localPosition;
    fresh->m_localRotation = old->m_localRotation;
    fresh->m_localScale = old->m_localScale;
    old->m_parent = nullptr;
    old->MarkDead();
    for (auto& c : go->m_components)
        if (c.get() == old) {
            // The slot lets go of the old transform here, so its links and placement must have
            // been copied before this point.
            c = std::move(t);
            break;
        }
    go->m_transform = fresh;
    return fresh;
}

// Only marks and queues: the object stays alive, handlers included, until ProcessDestroys. The
// mark makes a second request do nothing.
void World::QueueDestroy(Object* obj) {
    if (!obj || !obj->IsAlive() || obj->m_destroyQueued) return;
    if (dynamic_cast<Transform*>(obj)) {
        Debug::LogError("Destroying the transform component is not permitted. Destroy the object instead.",
                        obj);
        return;
    }
    obj->m_destroyQueued = true;
    m_destroyQueue.emplace_back(obj);
}

void World::MarkSurvive(GameObject* go) {
    // Survival belongs to whole trees: asked for on a grandchild, it moves the root and everything
    // under it. The early return keeps a root from being listed twice.
    GameObject* root = go->m_transform->root()->gameObject();
    if (root->m_sceneHandle == kPersistentScene) return;
    if (auto* roots = RootListOf(root->m_sceneHandle)) std::erase(*roots, root);
    root->m_sceneHandle = kPersistentScene;
    m_persistentRoots.push_back(root);
}

void World::ForEachGameObject(const std::function<void(GameObject*)>& fn, bool includeInactive) const {
    // An inactive object cuts off its whole subtree, since nothing below it can be active. Root
    // lists are copied, but scenes and child lists are walked live, so fn must not change those.
    std::function<void(GameObject*)> walk = [&](GameObject* go) {
        if (!go->IsAlive()) return;
        if (!includeInactive && !go->m_activeInHierarchy) return;
        fn(go);
        for (Transform* child : go->m_transform->Children()) walk(child->gameObject());
    };
    for (const auto& scene : m_scenes)
        for (GameObject* root : std::vector<GameObject*>(scene.roots)) walk(root);
    for (GameObject* root : std::vector<GameObject*>(m_persistentRoots)) walk(root);
}

void World::ProcessDestroys() {
    // Repeats until nothing is queued: if the OnDestroy of A queues B, the first pass destroys A
    // and the second B, within the same call.
    while (!m_destroyQueue.empty()) {
        auto queue = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (auto& ref : queue) {
            Object* o = ref.get();
            // Empty when the object already went with an ancestor destroyed earlier in the pass.
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyGameObjectNow(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyComponentNow(c);
        }
    }
}

void World::DestroyGameObjectNow(GameObject* go) {
    ++m_hierarchyVersion;
    // The whole subtree, parents before children.
    std::vector<GameObject*> tree;
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        tree.push_back(g);
        for (Transform* child : g->m_transform->Children()) collect(child->gameObject());
    };
    collect(go);
    // From here the tree is fixed: handlers can neither move its objects out nor add new ones.
    std::vector<Ref<MonoBehaviour>> behaviours;
    for (GameObject* g : tree) {
        // m_dying blocks re-parenting and new children; m_destroyQueued keeps Enable from waking a
        // component again during the handlers below.
        g->m_dying = true;
        g->m_destroyQueued = true;
        for (auto& c : g->m_components) {
            c->m_destroyQueued = true;
            if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get())) behaviours.emplace_back(mb);
        }
    }
    // Every OnDisable in the tree runs before the first OnDestroy, so an OnDestroy finds the whole
    // tree disabled but still allocated.
    for (auto& ref : behaviours)
        if (MonoBehaviour* mb = ref.get()) {
            Disable(mb);
            StopRoutinesOf(mb);
        }
    for (auto& ref : behaviours)
        if (MonoBehaviour* mb = ref.get()) {
            // A component that never had Awake gets no OnDestroy, yet its cancellation source, if
            // there is one, is still cancelled.
            if (mb->m_awoken) Guard(mb, [mb] { mb->OnDestroy(); });
            if (mb->m_destroyCts) mb->m_destroyCts->Cancel();
        }
    // Unhook from the parent or the scene, then free the subtree.
    if (Transform* p = go->m_transform->m_parent) {
        // Edits the lists directly, because RefuseHierarchyChange turns away a dying object. Only
        // the top of the tree is unhooked; the links inside go with it.
        std::erase(p->m_children, go->m_transform);
        go->m_transform->m_parent = nullptr;
    } else if (auto* roots = RootListOf(go->m_sceneHandle)) {
        std::erase(*roots, go);
    }
    for (GameObject* g : tree) {
        for (auto& c : g->m_components) {
            if (auto* mb = dynamic_cast<MonoBehaviour*>(c.get())) {
                // Update entries hold raw pointers, so none may outlast its component.
                RemoveFromList(m_updaters, mb->m_updateIndex, m_updaterHoles);
                RemoveFromList(m_lateUpdaters, mb->m_lateUpdateIndex, m_lateUpdaterHoles);
            }
            c->MarkDead();
        }
        g->MarkDead();
    }
    ++m_hierarchyVersion;  // again: what the handlers cached lists the tree alive
    // Frees the objects, which m_objects owns. The whole tree is marked dead before the first one
    // goes.
    for (GameObject* g : tree) m_objects.erase(g);
}

void World::DestroyComponentNow(Component* c) {
    ++m_hierarchyVersion;
    GameObject* go = c->m_gameObject;
    if (auto* mb = dynamic_cast<MonoBehaviour*>(c)) {
        Ref<MonoBehaviour> keep(mb);
        Disable(mb);
        StopRoutinesOf(mb);
        if (mb->m_awoken) Guard(mb, [mb] { mb->OnDestroy(); });
        if (mb->m_destroyCts) mb->m_destroyCts->Cancel();
        // If the component went away during its handlers, c and go may no longer be used.
        if (!keep) return;
        RemoveFromList(m_updaters, mb->m_updateIndex, m_updaterHoles);
        RemoveFromList(m_lateUpdaters, mb->m_lateUpdateIndex, m_lateUpdaterHoles);
    }
    c->MarkDead();
    ++m_hierarchyVersion;  // again: what the handlers cached lists it alive
    auto& list = go->m_components;
    // Looked up only now, since the handlers may have added or removed components and shifted its
    // place.
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

}  // namespace Engine
