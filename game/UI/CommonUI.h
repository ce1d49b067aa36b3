#pragma once
// The UI root that is always loaded: the screen-wide mask, the message dialog, the loading
// animation, the cursor, the gamepad hints and the tap effects' parent. It loads three large
// screens from their own templates on demand: the opening (start-up), the credits (game over,
// both destroyed when done) and the photo collection (kept once loaded).
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/UI/Layer/UIBase.h"
#include "game/UI/MaskHandler.h"

namespace Tarn::UI {

class BackUIHandler;
class CreditHandler;
class CursorHandler;
class DialogUI;
class GamepadOverlayHandler;
class LetterBoxHandler;
class LoadingAnimateHandler;
class OpeningHandler;
class PhotoCollectionUI;

class CommonUI : public UIBase {
public:
    Engine::Ref<MaskHandler> Mask;
    Engine::Ref<DialogUI> m_dialog;
    Engine::Ref<LoadingAnimateHandler> m_loading;
    Engine::Ref<LetterBoxHandler> m_letterBox;
    Engine::Ref<CursorHandler> m_cursor;
    Engine::Ref<GamepadOverlayHandler> m_gamepadOverlay;
    Engine::Ref<Engine::GameObject> m_rootInputFX;
    // The on-screen back button; started when the root is created.
    Engine::Ref<BackUIHandler> m_backHandler;
    BackUIHandler* BackHandler() const { return m_backHandler.get(); }

    Engine::Ref<Engine::GameObject> m_rootOpening;
    std::string m_pathOpening = "UI/Opening";
    Engine::Ref<Engine::GameObject> m_rootCredit;
    std::string m_pathCredit = "UI/Credit";
    Engine::Ref<Engine::GameObject> m_rootCollection;
    std::string m_pathCollection = "UI/PhotoCollection";

    DialogUI* Dialog() const { return m_dialog.get(); }
    LoadingAnimateHandler* Loading() const { return m_loading.get(); }
    LetterBoxHandler* LetterBox() const { return m_letterBox.get(); }
    CursorHandler* Cursor() const { return m_cursor.get(); }
    GamepadOverlayHandler* GamepadOverlay() const { return m_gamepadOverlay.get(); }
    Engine::GameObject* RootInputFX() const { return m_rootInputFX.get(); }
    // The photo-collection screen, loaded and set up on first use.
    PhotoCollectionUI* PhotoCollection();
    // The running opening and credits; null when none runs.
    OpeningHandler* Opening() const { return m_opening.get(); }
    CreditHandler* Credit() const { return m_credit.get(); }

    // Plays the opening cards; fnCompleted runs before the opening is destroyed.
    Engine::Task<void> ShowOpening(std::function<void()> fnCompleted = nullptr);
    // Plays the credits; fnCompleted runs when they end, before they are destroyed.
    void GameOver(bool isHotKey, std::function<void()> fnCompleted);
    void EnableLoading();
    void DisableLoading();
    bool IsLoading() const;

    static void Reflect(Engine::TypeBuilder<CommonUI>& t);

protected:
    // The root's own set-up, as it is instantiated (before the loader's callback runs).
    void Awake() override;

private:
    Engine::Ref<OpeningHandler> m_opening;
    Engine::Ref<CreditHandler> m_credit;
    Engine::Ref<PhotoCollectionUI> m_collection;
};

}  // namespace Tarn::UI
