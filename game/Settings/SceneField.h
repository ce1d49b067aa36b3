#pragma once
// A scene named by a settings asset; it reads as its scene name.
#include <string>

#include "engine/reflection/Reflection.h"

namespace Tarn::Settings {

class SceneField {
public:
    SceneField() = default;
    explicit SceneField(std::string name) : sceneName(std::move(name)) {}

    operator const std::string&() const { return sceneName; }

    void OnBeforeSerialize() const {}
    void OnAfterDeserialize() {}

    std::string sceneName;

    static void Reflect(Engine::TypeBuilder<SceneField>& t);
};

}  // namespace Tarn::Settings
