#pragma once
// One ambience bed: the sound key of its loop and the volume it plays at. The sound and volume
// together make its key, so one sound at two volumes is two beds.
#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/TypeBuilder.h"

namespace Vix {

class AmbienceEnviroment : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "AmbienceEnviroment"; }

    std::string Sound;
    float Volume = 1;

    // "{sound} : {volume}".
    std::string Key() const;
    std::string ToString() const { return Key(); }

    friend bool operator==(const AmbienceEnviroment& a, const AmbienceEnviroment& b) {
        return a.Sound == b.Sound && a.Volume == b.Volume;
    }

    static void Reflect(Engine::TypeBuilder<AmbienceEnviroment>& t);
};

inline const Engine::AutoRegister<AmbienceEnviroment> kAmbienceEnviromentType;

}  // namespace Vix
