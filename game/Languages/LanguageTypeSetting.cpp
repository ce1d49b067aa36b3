/*
 * Describes a language's type setting to reflection, from the setting through its infos down to
 * the font and its two materials, and emits the registration code for two asset types.
 */
#include "game/Languages/LanguageTypeSetting.h"

namespace Tarn::Languages {

void LanguageFont::Reflect(Engine::TypeBuilder<LanguageFont>& t) {
    t.Field("FontAsset", &LanguageFont::FontAsset);
    t.Field("Material", &LanguageFont::Material);
    t.Field("Shadow", &LanguageFont::Shadow);
}

void LanguageTypeInfo::Reflect(Engine::TypeBuilder<LanguageTypeInfo>& t) {
    t.Field("Type", &LanguageTypeInfo::Type);
    t.Field("Message", &LanguageTypeInfo::Message);
    t.Field("Font", &LanguageTypeInfo::Font);
}

void LanguageTypeSetting::Reflect(Engine::TypeBuilder<LanguageTypeSetting>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("Infos", &LanguageTypeSetting::Infos);
}

}  // namespace Tarn::Languages

#include "engine/reflection/Registration.h"
#include "game/Languages/FontSetting.h"

// Explicit instantiation generates every member of the template here, so both asset types must be
// fully defined by the includes above.
template struct Engine::AutoRegister<Tarn::Languages::LanguageTypeSetting>;
template struct Engine::AutoRegister<Tarn::Languages::FontSetting>;
