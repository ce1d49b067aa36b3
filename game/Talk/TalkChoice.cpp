#include "game/Talk/TalkChoice.h"

#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn {

void TalkChoice::Awake() {
    m_canvas = GetComponent<Engine::Canvas>();
    gameObject()->SetActive(false);
}

void TalkChoice::Show(const std::vector<TalkOption>& options, std::function<void()> callback) {
    Engine::Transform* root = m_root.get();
    if (!root) root = transform();
    for (int i = root->childCount() - 1; i >= 0; --i)
        Engine::Object::Destroy(root->GetChild(i)->gameObject());
    Engine::Ref<TalkChoice> self(this);
    for (size_t i = 0; i < options.size(); ++i) {
        TalkChoiceOption* button = Engine::Instantiate(m_prefab.get(), root);
        if (!button) continue;
        button->gameObject()->SetName("Option_" + std::to_string(i));
        button->gameObject()->SetActive(true);
        button->Show(options[i], [self, callback](const std::string& flagKey) {
            if (TalkChoice* choice = self.get()) choice->OnAnswer(flagKey, callback);
        });
    }
    gameObject()->SetActive(true);
}

void TalkChoice::OnAnswer(const std::string& flagKey, const std::function<void()>& callback) {
    Utilities::DomainEvents::Raise(
        std::make_shared<Common::ActionEvent>(Common::ActionType::Flag, Common::ActionState::End, flagKey));
    Hide();
    if (callback) callback();
}

void TalkChoice::Hide() {
    gameObject()->SetActive(false);
}

void TalkChoice::Reflect(Engine::TypeBuilder<TalkChoice>& t) {
    t.Field("m_prefab", &TalkChoice::m_prefab);
    t.Field("m_root", &TalkChoice::m_root);
}

namespace {
const Engine::RegisterComponent<TalkChoice> kTalkChoiceComponent;
}  // namespace

}  // namespace Tarn
