#pragma once
// Occasional sounds (creaks, birds): the key plays once, then again after a gap drawn between
// m_min and m_max seconds (m_min when it is not below m_max). The first plays on the first frame
// after the component is first enabled; disabling keeps the counters.
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"

namespace Tarn::Utilities {

class RandomIntervalSound : public Engine::MonoBehaviour {
public:
    std::string m_sound;
    float m_min = 5;
    float m_max = 10;

    void OnEnable() override;
    void OnDisable() override;
    float WaitTime() const { return m_waitTime; }

    static void Reflect(Engine::TypeBuilder<RandomIntervalSound>& t);

private:
    void OnUpdate();
    float m_timeCount = 0;
    float m_waitTime = 0;
};

inline const Engine::RegisterComponent<RandomIntervalSound> kRandomIntervalSoundComponent;

}  // namespace Tarn::Utilities
