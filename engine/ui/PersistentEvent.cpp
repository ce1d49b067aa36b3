#include "engine/ui/PersistentEvent.h"

#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/ReflectionExceptions.h"
#include "engine/reflection/TypeInfo.h"

namespace Engine::detail {

namespace {
struct Resolved {
    void* target = nullptr;
    const MethodInfo* method = nullptr;
};

// The method on `comp` when its run-time type is registered, is (or derives from) `wanted`
// (when one is named) and has the method.
Resolved OnComponent(Component* comp, const TypeInfo* wanted, const std::string& methodName) {
    const TypeInfo* info = FindType(typeid(*comp));
    if (!info) return {};
    if (wanted && !info->IsA(*wanted)) return {};
    const MethodInfo* m = (wanted ? wanted : info)->FindMethod(methodName);
    if (!m) return {};
    void* p = info->UpcastTo(*m->DeclaringType(), dynamic_cast<void*>(comp));
    return p ? Resolved{p, m} : Resolved{};
}

bool ArgFits(MethodArgKind kind, const MethodArg& arg) {
    switch (kind) {
        case MethodArgKind::None:
            return true;
        case MethodArgKind::String:
            return std::holds_alternative<std::string>(arg);
        case MethodArgKind::Int:
            return std::holds_alternative<int>(arg);
        case MethodArgKind::Float:
            return std::holds_alternative<float>(arg);
        case MethodArgKind::Bool:
            return std::holds_alternative<bool>(arg);
        case MethodArgKind::Object:
            return std::holds_alternative<std::any>(arg);
    }
    return false;
}
}  // namespace

bool InvokePersistent(const PersistentCall& call, const MethodArg& eventArg) {
    Object* obj = call.target.get();
    if (!obj) {
        Debug::LogWarning(Format("Persistent listener {0}: its target is missing.", call.methodName));
        return false;
    }
    const TypeInfo* wanted = nullptr;
    if (!call.componentType.empty()) {
        wanted = FindType(call.componentType);
        if (!wanted) {
            Debug::LogError(Format("Persistent listener {0}: type {1} is not registered.", call.methodName,
                                   call.componentType),
                            obj);
            return false;
        }
    }
    Resolved r;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        for (auto& c : go->Components())
            if (c->IsAlive() && (r = OnComponent(c.get(), wanted, call.methodName)).method) break;
    } else if (auto* comp = dynamic_cast<Component*>(obj)) {
        r = OnComponent(comp, wanted, call.methodName);
    }
    if (!r.method) {
        Debug::LogError(
            Format("Persistent listener: no method {0} of {1} on {2}.", call.methodName,
                   call.componentType.empty() ? std::string(obj->GetTypeName()) : call.componentType,
                   obj->name()),
            obj);
        return false;
    }
    const MethodArg& arg = call.mode == PersistentListenerMode::EventDefined ? eventArg
                           : call.mode == PersistentListenerMode::Void       ? MethodArg{}
                                                                             : call.argument;
    if (!ArgFits(r.method->ArgKind(), arg)) {
        Debug::LogError(Format("Persistent listener {0} on {1}: the argument does not fit the method.",
                               call.methodName, obj->name()),
                        obj);
        return false;
    }
    try {
        r.method->Invoke(r.target, arg);
    } catch (const ArgumentException& e) {
        Debug::LogError(Format("Persistent listener {0} on {1}: {2}", call.methodName, obj->name(), e.what()),
                        obj);
        return false;
    }
    return true;
}

}  // namespace Engine::detail

namespace Engine {

void PersistentCall::Reflect(TypeBuilder<PersistentCall>& t) {
    t.Field("target", &PersistentCall::target);
    t.Field("componentType", &PersistentCall::componentType);
    t.Field("methodName", &PersistentCall::methodName);
    t.Field("mode", &PersistentCall::mode);
}

}  // namespace Engine
