/*
 * Plays a timed picture sequence on one image. Show picks the pictures for the current text
 * language, puts up the first and fades it in; StartSwitch then notes the time and starts the
 * Switch coroutine, which steps through NextImage and finally fades out into Hidden. The steps
 * share m_sprite and m_pointer, and Awake must have found the image before Show can do anything.
 */
#include "game/Cinemas/CinemaDynamicText.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/async/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/UITweens.h"
#include "game/Languages/LanguageManager.h"
#include "game/Utilities/UIHelper.h"

namespace Tarn::Cinemas {

namespace {
const Engine::RegisterComponent<CinemaDynamicText> kCinemaDynamicTextComponent;

std::string CurrentTextLanguage() {
    return Languages::LanguageManager::I()->Language();
}
}  // namespace

void CinemaDynamicText::Awake() {
    m_image = gameObject()->GetComponent<Engine::Image>();
    if (m_image) Utilities::UIHelper::SetAlpha(m_image.get(), 0, false);
}

// All checks come before the first change, so a text that cannot be shown leaves the image and the
// stored pictures as they were.
void CinemaDynamicText::Show(const DynamicTextInfo& info) {
    Engine::Image* image = m_image.get();
    if (!image || info.Languages.empty()) return;
    std::string language = CurrentTextLanguage();
    const CinemaLanguageSprite* entry = info.FindLanguage(language);
    if (!entry || entry->Paths.empty()) {
        Engine::Debug::LogWarning(
            Engine::Format("[CinemaDynamicText] no pictures for the text language \"{0}\"", language), this);
        return;
    }
    m_sprite = info.GetSprite(language);
    m_pointer = 0;
    Utilities::UIHelper::SetAlpha(image, 0, true);
    NextImage();
    if (info.TimeEnter > 0) {
        float total = info.TimeTotal, step = info.TimeSwitch, exit = info.TimeExit;
        // The fade may finish after this component is gone, so its callback holds a Ref and tests
        // it instead of using this.
        Engine::Ref<CinemaDynamicText> self = this;
        Engine::UITweens::DOFade(image, 1, info.TimeEnter)
            .SetTarget(this)
            .OnComplete([self, total, step, exit] {
                if (CinemaDynamicText* text = self.get()) text->StartSwitch(total, step, exit);
            });
    } else {
        // Without a fade-in the image must be made opaque here, because it was set to alpha 0
        // above.
        Utilities::UIHelper::SetAlpha(image, 1, true);
        StartSwitch(info.TimeTotal, info.TimeSwitch, info.TimeExit);
    }
}

void CinemaDynamicText::StartSwitch(float timeTotal, float timeSwitch, float timeExit) {
    m_time = Engine::Time::timeAsDouble();
    StartCoroutine(Switch(this, timeTotal, timeSwitch, timeExit));
}

void CinemaDynamicText::NextImage() {
    Engine::Image* image = m_image.get();
    if (!image || m_sprite.empty()) return;
    if (m_pointer < 0 || m_pointer >= static_cast<int>(m_sprite.size())) m_pointer = 0;
    image->SetSprite(m_sprite[m_pointer]);  // a picture that did not load leaves the slot empty
    image->SetNativeSize();
    // Wraps around: with 3 pictures the pointer runs 0, 1, 2, 0. The empty test above also keeps
    // this from dividing by zero.
    m_pointer = (m_pointer + 1) % static_cast<int>(m_sprite.size());
}

Engine::Routine CinemaDynamicText::Switch(CinemaDynamicText* self, float timeTotal, float timeSwitch,
                                          float timeExit) {
    while (true) {
        // Taken before the wait, so the test below asks whether the coming picture still starts
        // before the fade-out. With total 9, switch 2 and exit 1 the limit is 6: rounds begun at
        // 0, 2 and 4 change the picture at 2, 4 and 6, the round begun at 6 ends at 8, and the
        // fade ends at 9.
        double elapsed = Engine::Time::timeAsDouble() - self->m_time;
        co_await Engine::WaitForSeconds{timeSwitch};
        // A small tolerance keeps whole-frame steps from adding one picture too many.
        if (elapsed + 1e-4 < static_cast<double>(timeTotal) - timeSwitch - timeExit) {
            self->NextImage();
            continue;
        }
        break;
    }
    Engine::Image* image = self->m_image.get();
    if (timeExit > 0 && image) {
        Engine::Ref<CinemaDynamicText> ref = self;
        Engine::UITweens::DOFade(image, 0, timeExit).SetTarget(self).OnComplete([ref] {
            if (CinemaDynamicText* text = ref.get()) text->Hidden();
        });
    } else {
        self->Hidden();
    }
}

void CinemaDynamicText::Hidden() {
    if (Engine::Image* image = m_image.get()) {
        image->SetSprite(nullptr);
        Utilities::UIHelper::SetAlpha(image, 0, false);
    }
    // The sprite references are dropped before unused assets are unloaded; otherwise the pictures
    // would still count as used.
    m_sprite.clear();
    Engine::Resources::UnloadUnusedAssets();
}

void CinemaDynamicText::Reflect(Engine::TypeBuilder<CinemaDynamicText>&) {}

}  // namespace Tarn::Cinemas
