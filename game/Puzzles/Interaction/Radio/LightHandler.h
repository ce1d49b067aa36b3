#pragma once
// The radio's lamps: a row of green lamps telling which message plays, and the red lamp lit
// while a symbol sounds.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class Image;
}

namespace Tarn::Puzzles::Radio {

class LightHandler : public Engine::MonoBehaviour {
public:
    std::vector<Engine::Ref<Engine::Image>> m_countLights;
    Engine::Ref<Engine::Image> m_symbolLight;

    // Lamp i white, every other black.
    void PingCountLight(int i);
    void SetCountLight(bool show);
    void SetSymbolLight(bool show);

    static void Reflect(Engine::TypeBuilder<LightHandler>& t);
};

}  // namespace Tarn::Puzzles::Radio
