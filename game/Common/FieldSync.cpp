/*
 * Mirrors one reflected field into another by way of JSON text. Start resolves both fields, copies
 * the value once and starts a repeating check, which serialises the listened field and writes it
 * on only when the text differs from the last one. The timer's subscription is tied to this
 * component.
 */
#include "game/Common/FieldSync.h"

#include <nlohmann/json.hpp>
#include <typeinfo>

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/rx/Interval.h"

namespace Tarn::Common {

namespace {
// A field of the component's runtime type, and the object its fields take.
const Engine::FieldInfo* Resolve(Engine::Component* component, const std::string& name) {
    // Needs a non-null component: typeid looks at the object itself, so fields of the derived
    // class are found too.
    const Engine::TypeInfo* type = Engine::FindType(typeid(*component));
    return type ? type->FindField(name) : nullptr;
}
void* Self(Engine::Component* component) {
    // A dynamic_cast to void* gives the start of the most derived object, matching the type
    // Resolve looked up.
    return dynamic_cast<void*>(component);
}
}  // namespace

void FieldSync::InitializeFields() {
    // Cleared first, so a throw leaves no stale pair and a Check already running on the timer
    // returns early.
    listenField = syncField = nullptr;
    if (!toListen || !toSync) throw FieldSyncException("Components are not assigned!");
    const Engine::FieldInfo* listen = Resolve(toListen.get(), listenFieldName);
    const Engine::FieldInfo* sync = Resolve(toSync.get(), syncFieldName);
    if (!listen || !sync || listen->IsStatic() || sync->IsStatic())
        throw FieldSyncException("Fields are not found!");
    if (listen->CppType() != sync->CppType()) throw FieldSyncException("Field types don't match!");
    listenField = listen;
    syncField = sync;
}

void FieldSync::Start() {
    InitializeFields();
    m_last = Read();
    Write(m_last);
    Engine::Rx::Interval(checkInterval).Subscribe([this](int64_t) { Check(); }).AddTo(this);
}

void FieldSync::Check() {
    if (!toListen || !toSync || !listenField) return;
    std::string value = Read();
    // A change other code makes to the target field therefore stays until the listened value
    // changes.
    if (value == m_last) return;
    m_last = value;
    Write(value);
}

std::string FieldSync::Read() const {
    Engine::Json value;
    listenField->WriteJson(Self(toListen.get()), value);
    return value.dump();
}

void FieldSync::Write(const std::string& value) {
    if (Engine::Component* target = toSync.get())
        syncField->ReadJson(Self(target), Engine::Json::parse(value));
}

void FieldSync::Reflect(Engine::TypeBuilder<FieldSync>& t) {
    t.Field("toListen", &FieldSync::toListen);
    t.Field("listenFieldName", &FieldSync::listenFieldName);
    t.Field("toSync", &FieldSync::toSync);
    t.Field("syncFieldName", &FieldSync::syncFieldName);
    t.Field("checkInterval", &FieldSync::checkInterval);
}

namespace {
const Engine::RegisterComponent<FieldSync> kFieldSyncComponent;
}  // namespace

}  // namespace Tarn::Common
