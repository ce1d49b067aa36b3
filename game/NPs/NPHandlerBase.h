#pragma once
// The scene handler of an interactive point. Minimal for now: its key, its registration with
// NPManager while it is enabled, and the point the camera turns to; the interactive-points work
// adds display, clicks and animations.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/reflection/Reflection.h"

namespace Tarn {

class NPHandlerBase : public Engine::MonoBehaviour {
public:
    virtual const std::string& Key() const { return m_key; }
    void SetKey(std::string key) { m_key = std::move(key); }

    // The first active NPLookAtPos among the children, else the handler's own transform.
    Engine::Transform* LookAtPos() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(Engine::TypeBuilder<NPHandlerBase>& t);

protected:
    std::string m_key;
};

}  // namespace Tarn
