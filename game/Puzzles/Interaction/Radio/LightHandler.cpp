/*
 * Drives the lamp images: the row is recoloured or switched as a whole, the symbol lamp only
 * switched, and an empty reference is skipped.
 */
#include "game/Puzzles/Interaction/Radio/LightHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Tarn::Puzzles::Radio {

void LightHandler::PingCountLight(int i) {
    // Each call recolours the whole row, so no earlier index needs remembering; an index outside
    // the row leaves every lamp black.
    for (size_t n = 0; n < m_countLights.size(); ++n)
        if (Engine::Image* lamp = m_countLights[n].get())
            lamp->SetColor(static_cast<int>(n) == i ? Engine::Color(1, 1, 1, 1) : Engine::Color(0, 0, 0, 1));
}

void LightHandler::SetCountLight(bool show) {
    for (const auto& ref : m_countLights)
        if (Engine::Image* lamp = ref.get()) lamp->gameObject()->SetActive(show);
}

void LightHandler::SetSymbolLight(bool show) {
    if (Engine::Image* lamp = m_symbolLight.get()) lamp->gameObject()->SetActive(show);
}

void LightHandler::Reflect(Engine::TypeBuilder<LightHandler>& t) {
    t.Field("m_countLights", &LightHandler::m_countLights);
    t.Field("m_symbolLight", &LightHandler::m_symbolLight);
}

}  // namespace Tarn::Puzzles::Radio
