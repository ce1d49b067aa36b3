/*
 * Awake gives each picture a click handler, and every click runs SwitchImage, which announces the
 * tap, lets ToggleImages move on one stage, then plays the sound and the shake. currentImageIndex
 * is the shared state: it names the shown picture and stops at the last one. The finish event
 * tells the owner that the dish is cleared, while the data table carries the stage to readers
 * outside.
 */
#include "game/Puzzles/EatMeal/EatMealImageSwitcher.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/ShakeTweens.h"
#include "engine/tween/Tweens.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Puzzles/ClickHandler.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/EatMeal/MealState.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<EatMealImageSwitcher> kEatMealImageSwitcherComponent;
}  // namespace

// Awake only attaches handlers; which picture is visible at the start comes from the scene, and it
// has to be the first, as the index starts at 0.
void EatMealImageSwitcher::Awake() {
    if (m_images.empty()) {
        Engine::Debug::LogError("EatMealImageSwitcher: Images array is empty.", this);
        return;
    }
    for (const auto& ref : m_images) {
        Engine::Image* image = ref.get();
        if (!image) continue;
        auto* handler = image->gameObject()->AddComponent<ClickHandler>();
        handler->OnClick.Add(Engine::Callback<>::Bind<&EatMealImageSwitcher::OnStageClicked>(this));
    }
}

void EatMealImageSwitcher::OnStageClicked() {
    SwitchImage().Forget();
}

Engine::Task<void> EatMealImageSwitcher::SwitchImage() {
    // This also covers an empty list, where index 0 is already out of range.
    if (currentImageIndex < 0 || currentImageIndex >= static_cast<int>(m_images.size())) co_return;
    // Sent before the index moves, so a listener reading CurrentImageIndex gets the stage that was
    // tapped.
    m_onClickEvent.Invoke();
    ToggleImages();
    PuzzleSoundExt::PlayOneShot(m_clickSound);
    // ToggleImages has already moved the index, so the shake plays on the newly shown picture, not
    // the tapped one.
    if (m_enableShakeEffect) co_await ShakeImageAsync(m_images[currentImageIndex].get());
}

// With three pictures the first tap goes to index 1 and writes Half, the second to index 2 and
// writes Half2, and the third hides the last picture and writes Eaten. With two pictures the state
// goes from Half straight to Eaten.
void EatMealImageSwitcher::ToggleImages() {
    if (Engine::Image* shown = m_images[currentImageIndex].get()) shown->gameObject()->SetActive(false);
    auto* table = Datatable::DatatableManager::I();
    if (currentImageIndex + 1 < static_cast<int>(m_images.size())) {
        ++currentImageIndex;
        if (Engine::Image* next = m_images[currentImageIndex].get()) next->gameObject()->SetActive(true);
        if (currentImageIndex == 1) table->SetValue(datatableKey_MealState, MealState::Half);
        if (currentImageIndex == 2) table->SetValue(datatableKey_MealState, MealState::Half2);
        return;
    }
    // The index stays on the last picture, so another call would arrive here again; the flag keeps
    // the finish event to one per dish, which the meal's count relies on.
    if (m_finished) return;
    m_finished = true;
    m_onFinishEvent.Invoke();
    PuzzleSoundExt::PlayOneShot(m_eatFinishedSound);
    // Listeners of the finish event run before this write and still find the previous stage in the
    // table.
    table->SetValue(datatableKey_MealState, MealState::Eaten);
}

// The three shakes are joined, so they run together and the await lasts as long as the longest of
// them.
Engine::Task<void> EatMealImageSwitcher::ShakeImageAsync(Engine::Image* image) {
    if (!image) co_return;
    Engine::Transform* t = image->transform();
    Engine::Sequence shake = Engine::Tweens::NewSequence();
    shake
        .Join(Engine::ShakeTweens::DOShakePosition(t, m_positionShake.duration, m_positionShake.strength,
                                                   m_positionShake.vibito, m_positionShake.randomness, false,
                                                   true))
        .Join(Engine::ShakeTweens::DOShakeRotation(t, m_rotationShake.duration, m_rotationShake.strength,
                                                   m_rotationShake.vibito, m_rotationShake.randomness, true))
        .Join(Engine::ShakeTweens::DOShakeScale(t, m_scaleShake.duration, m_scaleShake.strength,
                                                m_scaleShake.vibito, m_scaleShake.randomness, true));
    co_await shake.AwaitCompletion();
}

void ShakeParameter::Reflect(Engine::TypeBuilder<ShakeParameter>& t) {
    t.Field("duration", &ShakeParameter::duration);
    t.Field("strength", &ShakeParameter::strength);
    t.Field("vibito", &ShakeParameter::vibito);
    t.Field("randomness", &ShakeParameter::randomness);
}

// currentImageIndex and m_finished are not registered: they are run-time progress and start at 0
// and false.
void EatMealImageSwitcher::Reflect(Engine::TypeBuilder<EatMealImageSwitcher>& t) {
    t.Field("m_images", &EatMealImageSwitcher::m_images);
    t.Field("m_onFinishEvent", &EatMealImageSwitcher::m_onFinishEvent);
    t.Field("m_onClickEvent", &EatMealImageSwitcher::m_onClickEvent);
    t.Field("m_enableShakeEffect", &EatMealImageSwitcher::m_enableShakeEffect);
    t.Field("m_positionShake", &EatMealImageSwitcher::m_positionShake);
    t.Field("m_rotationShake", &EatMealImageSwitcher::m_rotationShake);
    t.Field("m_scaleShake", &EatMealImageSwitcher::m_scaleShake);
    t.Field("datatableKey_MealState", &EatMealImageSwitcher::datatableKey_MealState);
    t.Field("m_clickSound", &EatMealImageSwitcher::m_clickSound);
    t.Field("m_eatFinishedSound", &EatMealImageSwitcher::m_eatFinishedSound);
}

}  // namespace Tarn::Puzzles
