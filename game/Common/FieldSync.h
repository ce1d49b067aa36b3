#pragma once
// Copies one component field into another, both named, every checkInterval seconds: once at
// start, then whenever the listened value has changed since the last read. Fields are found by
// name through the reflection registry on the components' runtime types.
#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/FieldInfo.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Common {

class FieldSyncException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FieldSync : public Engine::MonoBehaviour {
public:
    Engine::Ref<Engine::Component> toListen;
    std::string listenFieldName;
    Engine::Ref<Engine::Component> toSync;
    std::string syncFieldName;
    float checkInterval = 10;

    // Resolves and checks both fields; throws FieldSyncException with "Components are not
    // assigned!", "Fields are not found!" or "Field types don't match!".
    void InitializeFields();
    void Start() override;

    static void Reflect(Engine::TypeBuilder<FieldSync>& t);

private:
    void Check();
    // The listened value in its serialised form, compared between reads.
    std::string Read() const;
    void Write(const std::string& value);

    const Engine::FieldInfo* listenField = nullptr;
    const Engine::FieldInfo* syncField = nullptr;
    std::string m_last;
};

}  // namespace Tarn::Common
