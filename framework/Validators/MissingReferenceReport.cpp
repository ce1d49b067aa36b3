/*
 * Holds one validator finding and maps it onto a template's object tree. GetTarget walks the
 * finding's names down from the template root. ResetTarget stores the object found there as the
 * finding's object, and UpdateChange copies the one named field from that stored object to the
 * match in the template it is given. Initialize drops the stored object, so UpdateChange copies
 * nothing until ResetTarget has found one.
 */
#include "framework/Validators/MissingReferenceReport.h"

#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"
#include "framework/Utilities/ReflectionHelper.h"

template struct Engine::RegisterComponent<Basalt::Validators::MissingReferenceReport>;

namespace Basalt::Validators {

namespace {

std::string WithoutClone(std::string name) {
    static constexpr std::string_view kClone = "(Clone)";
    // Searches again after each removal, so "Menu(Clone)(Clone)" becomes "Menu".
    for (size_t at; (at = name.find(kClone)) != std::string::npos;) name.erase(at, kClone.size());
    return name;
}

// The object's first component of `type` (or one derived from it), seen as that type.
void* ComponentOf(const Engine::GameObject* go, const Engine::TypeInfo& type) {
    if (!go) return nullptr;
    for (const auto& c : go->Components()) {
        if (!c->IsAlive()) continue;
        const Engine::Component& comp = *c;
        // typeid on the reference gives the component's runtime type; a type without reflection
        // data is skipped below.
        const Engine::TypeInfo* own = Engine::FindType(typeid(comp));
        if (!own || !own->IsA(type)) continue;
        // dynamic_cast to void* gives the address of the complete object, which matches own, the
        // runtime type the upcast starts from.
        return own->UpcastTo(type, dynamic_cast<void*>(c.get()));
    }
    return nullptr;
}

}  // namespace

void MissingReferenceReport::Initialize(const MessageInfo& message) {
    m_message = message;
    m_message.SceneObject = {};
}

Engine::GameObject* MissingReferenceReport::GetTarget(Engine::Transform* root) const {
    if (!root) return nullptr;
    const std::string name = WithoutClone(root->gameObject()->name());
    const auto& path = m_message.FullPath;
    // Only a one-name path is checked against the root's name. Longer paths start at index 1, so
    // {"Menu", "Panel"} looks for a child "Panel" under whatever root is given; an empty path
    // yields the root itself.
    if (path.size() == 1) return path[0] == name ? root->gameObject() : nullptr;
    Engine::Transform* at = root;
    for (size_t i = 1; i < path.size(); ++i) {
        Engine::Transform* next = nullptr;
        for (Engine::Transform* child : at->Children())
            if (child->gameObject()->name() == path[i]) {
                // The first child with the name wins; later siblings of the same name are not
                // tried.
                next = child;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return at->gameObject();
}

void MissingReferenceReport::ResetTarget(Engine::GameObject* templateObject) {
    if (!templateObject) return;
    if (Engine::GameObject* target = GetTarget(templateObject->transform())) m_message.SceneObject = target;
}

void MissingReferenceReport::UpdateChange(Engine::GameObject* templateObject) {
    Engine::GameObject* target = templateObject ? GetTarget(templateObject->transform()) : nullptr;
    if (!target) return;
    const Engine::TypeInfo* type = ReflectionHelper::GetType(m_message.ComponentType);
    if (!type) {
        Engine::Debug::LogError("Missing type information! Please retry validator again.");
        return;
    }
    const Engine::FieldInfo* field = nullptr;
    // Static fields are passed over, since their value belongs to no single object.
    for (const Engine::FieldInfo* f : ReflectionHelper::GetAllFields(type))
        if (!f->IsStatic() && f->Name() == m_message.MemberName) {
            field = f;
            break;
        }
    if (!field) return;
    // Both ends are looked up as the same type, so the one field description fits both addresses.
    const void* from = ComponentOf(m_message.SceneObject.get(), *type);
    void* to = ComponentOf(target, *type);
    if (!from || !to) return;
    field->CopyValue(to, from);
}

void MissingReferenceReport::Reflect(Engine::TypeBuilder<MissingReferenceReport>& t) {
    t.Field("image", &MissingReferenceReport::image);
}

}  // namespace Basalt::Validators
