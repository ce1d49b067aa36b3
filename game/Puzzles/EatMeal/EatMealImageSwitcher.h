#pragma once
// One dish of the meal: a stack of pictures, one per stage. Each tap on the shown stage shakes
// it and shows the next; a tap on the last clears the dish (once). The dish's stage goes to its
// row of the puzzle-state table so the plate in the panorama shows the same.
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/PersistentEvent.h"
#include "game/Puzzles/Common/ShakeParameter.h"
#include "game/UI/Cursor/ICursorHoverable.h"

namespace Tarn::Puzzles {

class EatMealImageSwitcher : public Engine::MonoBehaviour, public UI::ICursorHoverable {
public:
    std::vector<Engine::Ref<Engine::Image>> m_images;  // first shown first
    Engine::PersistentEvent<> m_onFinishEvent;
    Engine::PersistentEvent<> m_onClickEvent;
    bool m_enableShakeEffect = true;
    ShakeParameter m_positionShake;
    ShakeParameter m_rotationShake;
    ShakeParameter m_scaleShake;
    std::string datatableKey_MealState;
    std::string m_clickSound;
    std::string m_eatFinishedSound;

    Engine::PersistentEvent<>& onFinishEvent() { return m_onFinishEvent; }
    Engine::PersistentEvent<>& onClickEvent() { return m_onClickEvent; }
    int CurrentImageIndex() const { return currentImageIndex; }
    bool IsFinished() const { return m_finished; }

    UI::CursorTarget GetCursorTarget(Engine::GameObject*) override { return UI::CursorTarget::Puzzle_Grab; }

    static void Reflect(Engine::TypeBuilder<EatMealImageSwitcher>& t);

protected:
    void Awake() override;

private:
    void OnStageClicked();
    Engine::Task<void> SwitchImage();
    void ToggleImages();
    Engine::Task<void> ShakeImageAsync(Engine::Image* image);

    int currentImageIndex = 0;
    bool m_finished = false;
};

}  // namespace Tarn::Puzzles
