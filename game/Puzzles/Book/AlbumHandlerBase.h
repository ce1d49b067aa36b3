#pragma once
// An album with photo slots on a book with a cover: photos dropped from the backpack fill their
// slots; once the last is in, the photos' effects play, the page's ink drawing animates, and the
// drawing's end unlocks the turn to the next page. Props on the pages slide into place whenever
// a turn ends.
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "game/Controller/Book/BookController_Cover.h"
#include "game/Controller/Book/BookHandlerBase.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine
namespace Tarn::Items {
class ItemInteractivable;
}

namespace Tarn::Puzzles {

class AlbumPhoto;

// What every album shares: the props that slide in when a turn ends on their page.
namespace AlbumProps {
void OnFlipPageEnd(Engine::GameObject* album);
}

class AlbumHandlerBase : public Controllers::BookHandlerBase {
public:
    Engine::Ref<Controllers::BookController_Cover> m_book;
    std::vector<Engine::Ref<Items::ItemInteractivable>> m_photoInteractions;
    Engine::Ref<ImageAlphaCollider> m_filpPageCollider;
    Engine::Ref<Engine::GameObject> m_btnClose;
    float m_delayPhotoFX = 1;
    Engine::Ref<Engine::GameObject> m_beforeInk;
    Engine::Ref<Engine::GameObject> m_afterInk;
    Engine::Ref<Engine::Animator> m_animatorInk;
    std::string m_paramPlay = "Play";
    std::string m_finalStepOS;
    std::string m_photoFXSound;

    void Init() override;
    void OnTransitionStart() override;
    Engine::Task<bool> ReqeustToBack() override;
    void HandleItemInteractived(const std::string& itemKey) override;
    void HandleItemInteractiveFailed(const std::string& itemKey) override;
    void OnLeftButtonPress() override;
    void OnRightButtonPress() override;
    // Bound to the end of the ink drawing's animation.
    virtual void UnlockToFlipNextPage();

    void ShowItem(const std::string& itemKey);
    const std::vector<AlbumPhoto*>& Photos() const { return m_photos; }
    // The page colliders held off while the page completes.
    size_t LockedColliderCount() const { return m_lockColliders.size(); }

    static void Reflect(Engine::TypeBuilder<AlbumHandlerBase>& t);

protected:
    void AfterPuzzle() override;
    void CheckAndActiveInteraction();
    void OnSetUpAll();
    void OpenBack();
    void OnFlipPageEnd();

private:
    Engine::Routine NextPage();
    void SetDropTargetsActive(bool active);

    std::vector<AlbumPhoto*> m_photos;
    std::vector<Engine::Ref<ImageAlphaCollider>> m_lockColliders;
};

}  // namespace Tarn::Puzzles
