#pragma once
// A label in the font of the voice language (the voice picker's names), following its changes.
#include <string_view>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/Languages/LanguageFontType.h"
#include "game/Languages/VoiceLanguageChangedEvent.h"

namespace Tarn::Languages {

class VoiceLanguageFontChanger : public Engine::MonoBehaviour {
public:
    LanguageFontType FontType = LanguageFontType::Default;
    bool IsShadow = false;
    Engine::Ref<Engine::Text> m_text;
    Engine::Ref<Engine::Text> m_textMesh;

    void Start() override;
    void OnDestroy() override;
    void ApplyFont(std::string_view language);

    static void Reflect(Engine::TypeBuilder<VoiceLanguageFontChanger>& t);

private:
    void OnVoiceLanguage(const VoiceLanguageChangedEvent& e) { ApplyFont(e.language); }
    bool m_registered = false;
};

}  // namespace Tarn::Languages
