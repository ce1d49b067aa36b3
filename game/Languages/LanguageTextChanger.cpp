#include "game/Languages/LanguageTextChanger.h"

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Text.h"
#include "game/Languages/LanguageManager.h"

namespace Tarn::Languages {

void LanguageTextChanger::UpdateText() {
    Engine::Text* label = gameObject() ? gameObject()->GetComponent<Engine::Text>() : nullptr;
    if (!label) return;
    LanguageManager* languages = LanguageManager::I();
    label->SetText(languages ? languages->GetMessage(Key) : Key);
}

void LanguageTextChanger::Reflect(Engine::TypeBuilder<LanguageTextChanger>& t) {
    t.Field("Key", &LanguageTextChanger::Key);
}

namespace {
const Engine::RegisterComponent<LanguageTextChanger> kLanguageTextChangerComponent;
}

}  // namespace Tarn::Languages
