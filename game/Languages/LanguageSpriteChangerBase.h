#pragma once
// A localised picture: the resources sprite of the current text language (an override naming
// it, else the default), on the object's image or sprite renderer, swapped on every load of the
// text tables.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "game/Languages/LanguageEvent.h"

namespace Tarn::Languages {

struct SpriteLanguage {
    std::string Language;
    std::string ResourcesSpritePath;

    static void Reflect(Engine::TypeBuilder<SpriteLanguage>& t);
};

class LanguageSpriteChangerBase : public Engine::MonoBehaviour {
public:
    std::string DefaultSpritePath;
    std::vector<SpriteLanguage> Override;

    void Awake() override { Show(); }
    void Start() override;
    void OnDestroy() override;

    void Show();
    const std::shared_ptr<Engine::Sprite>& SpriteAsset() const { return m_spriteAsset; }

    static void Reflect(Engine::TypeBuilder<LanguageSpriteChangerBase>& t);

private:
    void OnLanguage(const std::shared_ptr<LanguageEvent>&) { Show(); }
    std::shared_ptr<Engine::Sprite> m_spriteAsset;
    bool m_registered = false;
};

}  // namespace Tarn::Languages
