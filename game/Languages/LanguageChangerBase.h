#pragma once
// Labels bound to the text language. A changer finds its object's label when it starts, shows
// its text or font at once and again after every load of the text tables (LanguageEvent).
// The plain label and the rich-text label are both the object's Engine::Text.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/Languages/LanguageEvent.h"
#include "game/Languages/LanguageFontType.h"
#include "game/Languages/LanguageTypeSetting.h"

namespace Tarn::Languages {

class LanguageChangerBase : public Engine::MonoBehaviour {
public:
    // The font's shadow material instead of its plain one.
    bool IsShadow = false;

    void Start() override;
    void OnDestroy() override;

    // Finds the labels; once.
    void Init();
    // Base: applies the object's LanguageFormatChanger for the current language.
    virtual void UpdateText(const std::shared_ptr<LanguageEvent>& e);
    // Sets the font's face and material on the rich-text label; then lets go of unused assets.
    void UpdateFont(const LanguageFont* font);

    static void Reflect(Engine::TypeBuilder<LanguageChangerBase>& t);

    Engine::Ref<Engine::Text> m_text;
    Engine::Ref<Engine::Text> m_textMesh;
    bool m_isInit = false;

private:
    void OnLanguage(const std::shared_ptr<LanguageEvent>& e) { UpdateText(e); }
    bool m_registered = false;
};

// Sets the label's font to the loaded language's font of its type.
class LanguageFontChanger : public LanguageChangerBase {
public:
    LanguageFontType FontType = LanguageFontType::Default;

    void UpdateText(const std::shared_ptr<LanguageEvent>& e) override;

    static void Reflect(Engine::TypeBuilder<LanguageFontChanger>& t);
};

// The font of its type and the text of its key on the rich-text label.
class LanguageRichTextChanger : public LanguageFontChanger {
public:
    std::string Key;

    void UpdateText(const std::shared_ptr<LanguageEvent>& e) override;

    static void Reflect(Engine::TypeBuilder<LanguageRichTextChanger>& t);
};

}  // namespace Tarn::Languages
