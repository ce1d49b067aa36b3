#pragma once
// A scene object shown for one value of an enumeration.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::NPs {

template <class T>
struct SceneObjectEnumPair {
    Engine::Ref<Engine::GameObject> Object;
    T Status{};

    static void Reflect(Engine::TypeBuilder<SceneObjectEnumPair>& t) {
        t.Field("Object", &SceneObjectEnumPair::Object);
        t.Field("Status", &SceneObjectEnumPair::Status);
    }
};

}  // namespace Tarn::NPs
