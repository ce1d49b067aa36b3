#pragma once
// One chapter entry of the chapter-select page, in one of three looks: completed (can be
// replayed), current (can be started) or locked. Entries past the last chapter show nothing.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "game/Common/Chapters/Chapter.h"

namespace Tarn::UI {

class ChapterSelectController;
class ChapterSelectDialog;

class ChapterSelectItem : public Engine::MonoBehaviour {
public:
    Common::Chapter Chapter = Common::Chapter::Unknown;
    Engine::Ref<Engine::Button> m_lockBtn;
    Engine::Ref<Engine::Button> m_unlockBtn;
    Engine::Ref<Engine::Button> m_completeBtn;
    std::shared_ptr<Engine::Sprite> m_unlockSprite;
    std::shared_ptr<Engine::Sprite> m_completeSprite;
    Engine::Ref<ChapterSelectController> Controller;
    Engine::Ref<ChapterSelectDialog> Dialog;

    // The completed button when shown, else the current one when shown, else null.
    Engine::Button* CurrentBtn() const;

    void Setup(Common::Chapter current, ChapterSelectController* controller);
    void HandleUnlockClicked();
    void HandleCompleteClicked();
    void HandleLockClicked();
    void SetDialogObj(ChapterSelectDialog* dialog);

    static void Reflect(Engine::TypeBuilder<ChapterSelectItem>& t);

private:
    void Ask(Engine::Button* button, const std::shared_ptr<Engine::Sprite>& sprite, bool replaceRecord);
};

}  // namespace Tarn::UI
