#pragma once
// The ambience beds playing now, each a loop on the ambience channel kept under its
// environment's key.
#include <map>
#include <string>

#include "audio/VixAudioTrack.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "framework/Utilities/MonoSingleton.h"

namespace Engine {
class Transform;
}

namespace Vix {

class AmbienceEnviroment;

class AmbienceManager : public Basalt::ComponentSingleton<AmbienceManager> {
public:
    static constexpr float kDefaultFadeTime = 1.0f;

    // Starts the bed's loop (2-D without a target, 3-D at it); a bed already playing is warned
    // about and left alone.
    void Join(const AmbienceEnviroment& env, float fadeTime, const Engine::Transform* target = nullptr);
    void Leave(const AmbienceEnviroment& env, float fadeTime);
    // Fades out every bed; 0 or less fades over the default second.
    void Clear(float fadeTime);
    void Change(const AmbienceEnviroment& env, float fadeTime);

    bool IsActive(const std::string& key) const { return m_activeAmbiences.contains(key); }
    const std::map<std::string, Engine::Ref<VixAudioTrack>>& Active() const { return m_activeAmbiences; }

    static void Reflect(Engine::TypeBuilder<AmbienceManager>&) {}

private:
    std::map<std::string, Engine::Ref<VixAudioTrack>> m_activeAmbiences;
};

inline const Engine::RegisterComponent<AmbienceManager> kAmbienceManagerComponent;

}  // namespace Vix
