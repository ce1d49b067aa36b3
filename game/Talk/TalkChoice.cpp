/*
 * Builds a panel of answer buttons and turns a press into a flag event followed by the caller's
 * callback. Show rebuilds the buttons from scratch and hands each one a closure that leads back to
 * OnAnswer. The panel is switched off rather than destroyed after an answer, so the same object
 * serves the next choice.
 */
#include "game/Talk/TalkChoice.h"

#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/reflection/Registration.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Panoramas/PanoramaManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/View/View.h"

namespace Tarn {

void TalkChoice::Awake() {
    m_canvas = GetComponent<Engine::Canvas>();
    gameObject()->SetActive(false);
}

void TalkChoice::Show(const std::vector<TalkOption>& options, std::function<void()> callback) {
    // The answers are pressed through the camera that shows the panorama; without a panorama
    // view (a headless run) the main camera stands in.
    if (Engine::Canvas* canvas = m_canvas.get()) {
        Panoramas::PanoramaManager* panoramas = Panoramas::PanoramaManager::I();
        View* view = panoramas ? panoramas->View() : nullptr;
        Engine::Camera* camera = view ? view->camera() : nullptr;
        canvas->SetWorldCamera(camera ? camera : Engine::Camera::main());
    }
    // Without an assigned root the buttons go directly under this object, and whatever children it
    // has are removed first.
    Engine::Transform* root = m_root.get();
    if (!root) root = transform();
    // Counts down so that the remaining indices stay valid whether or not a destroyed child leaves
    // the list at once.
    for (int i = root->childCount() - 1; i >= 0; --i)
        Engine::Object::Destroy(root->GetChild(i)->gameObject());
    // The closures hold a checked reference instead of a bare this, so a press that comes after
    // the panel is gone does nothing.
    Engine::Ref<TalkChoice> self(this);
    for (size_t i = 0; i < options.size(); ++i) {
        TalkChoiceOption* button = Engine::Instantiate(m_prefab.get(), root);
        if (!button) continue;
        button->gameObject()->SetName("Option_" + std::to_string(i));
        Engine::Transform* placed = button->transform();
        // Offsets start from the template's own position: with a spacing of 40, answers 0, 1 and 2
        // sit 0, 40 and 80 below it.
        placed->SetLocalPosition(placed->localPosition() -
                                 Engine::Vector3(0, m_optionSpacing * static_cast<float>(i), 0));
        button->gameObject()->SetActive(true);
        button->Show(options[i], [self, callback](const std::string& flagKey) {
            if (TalkChoice* choice = self.get()) choice->OnAnswer(flagKey, callback);
        });
    }
    gameObject()->SetActive(true);
}

// The flag event is raised before the callback runs, so for a talk the answer's flag is announced
// ahead of the talk's end.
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
    t.Field("m_optionSpacing", &TalkChoice::m_optionSpacing);
}

namespace {
const Engine::RegisterComponent<TalkChoice> kTalkChoiceComponent;
}  // namespace

}  // namespace Tarn
