#pragma once
// One colour for every active sprite renderer and image under the object, applied whenever it
// changes.
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"

namespace Basalt {

class ColorGroup : public Engine::MonoBehaviour {
public:
    Engine::Color value() const { return m_value; }
    void SetValue(Engine::Color c) { m_value = c; }

    void Start() override { m_latestValue = m_value; }
    void Update() override;

private:
    Engine::Color m_value = Engine::Color::white();
    Engine::Color m_latestValue = Engine::Color::white();
};

}  // namespace Basalt
