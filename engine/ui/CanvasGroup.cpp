#include "engine/ui/CanvasGroup.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/reflection/Registration.h"

namespace Engine {

namespace {
constexpr std::string_view kGroupName = TypeName<CanvasGroup>();

// The live groups of an object, in component order, without collecting them: these walks run
// for every interactable and every drawn graphic each frame.
class GroupsOn {
public:
    explicit GroupsOn(const GameObject& go) : m_components(go.Components()) {}
    struct Iterator {
        const std::vector<std::unique_ptr<Component>>* components;
        size_t i;
        void Skip() {
            while (i < components->size() && !IsGroup(*(*components)[i])) ++i;
        }
        // Every component carries its type's name from its creation: comparing it first keeps the
        // type test (a string comparison when it fails) off the other components.
        static bool IsGroup(const Component& c) {
            return c.IsAlive() && c.GetTypeName() == kGroupName &&
                   typeid(c) == typeid(CanvasGroup);
        }
        CanvasGroup* operator*() const { return static_cast<CanvasGroup*>((*components)[i].get()); }
        Iterator& operator++() {
            ++i;
            Skip();
            return *this;
        }
        bool operator!=(const Iterator& other) const { return i != other.i; }
    };
    Iterator begin() const {
        Iterator it{&m_components, 0};
        it.Skip();
        return it;
    }
    Iterator end() const { return {&m_components, m_components.size()}; }

private:
    const std::vector<std::unique_ptr<Component>>& m_components;
};
}  // namespace

float CanvasGroup::InheritedAlpha(const Transform* t) {
    float alpha = 1.0f;
    for (; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : GroupsOn(*t->gameObject())) {
            if (!g->enabled()) continue;
            alpha *= g->alpha();
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) break;
    }
    return alpha;
}

bool CanvasGroup::InheritedInteractable(const Transform* t) {
    for (; t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : GroupsOn(*t->gameObject())) {
            if (!g->enabled()) continue;
            if (!g->interactable()) return false;
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) break;
    }
    return true;
}

}  // namespace Engine

// Registrations declared beside their types, compiled here once.
template struct Engine::RegisterComponent<Engine::CanvasGroup>;

namespace Engine {

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::m_alpha);
    t.Field("interactable", &CanvasGroup::m_interactable);
    t.Field("blocksRaycasts", &CanvasGroup::m_blocksRaycasts);
    t.Field("ignoreParentGroups", &CanvasGroup::m_ignoreParentGroups);
}

}  // namespace Engine
