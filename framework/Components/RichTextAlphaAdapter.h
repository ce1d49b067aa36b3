#pragma once
// Keeps the alpha of the colour tags inside a rich-text label equal to the label's own alpha,
// so coloured words fade with the label. Tags with six or eight hex digits (quoted or not) are
// rewritten; named and three-digit colours are left alone.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"

namespace Engine {
class Text;
}

namespace Basalt {

class RichTextAlphaAdapter : public Engine::MonoBehaviour {
public:
    void Awake() override;
    void Update() override;

    // `text` with every six- or eight-digit colour tag taking the alpha `a`.
    static std::string Rewrite(const std::string& text, float a);

private:
    Engine::Ref<Engine::Text> m_text;
    std::string m_value;
    Engine::Color m_colorValue;
    bool m_seen = false;
};

}  // namespace Basalt
