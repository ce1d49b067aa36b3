#pragma once
// One alpha for every sprite renderer, image and label under the object, relative to each
// element's own alpha when first captured (or absolute with m_ignoreBaseValue). The elements
// are captured once, at the first change of the value; later ones are not affected.
#include <utility>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace Basalt {

class AlphaGroup : public Engine::MonoBehaviour {
public:
    float value() const { return m_value; }
    void SetValue(float v) { m_value = v; }
    bool ignoreBaseValue() const { return m_ignoreBaseValue; }
    void SetIgnoreBaseValue(bool v) { m_ignoreBaseValue = v; }

    void Update() override;

private:
    void Capture();
    float m_value = 0;
    bool m_ignoreBaseValue = false;
    std::vector<std::pair<Engine::Ref<Engine::Component>, float>> m_components;
    float m_latestValue = 0;
    bool m_isInitialize = false;
};

}  // namespace Basalt
