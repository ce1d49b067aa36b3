/*
 * Adds a camera mount and a delayed ending to the staked layout. Entering the puzzle hooks the
 * mount's success and failure events: success consumes the item, closes the mount and fades the
 * camera in, while failure only calls the failure message. The ending runs as a detached task that
 * finishes in the base class.
 */
#include "game/Puzzles/Layout/PuzzleTelescope.h"

#include "engine/async/TaskWaitAwaiter.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Items/RequestHideItemUIEvent.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

void PuzzleTelescope::CurrentPuzzle() {
    PuzzleStakedLayout::CurrentPuzzle();
    Items::ItemInteractivable* target = m_cameraItemListener.get();
    // The flag is set only once a mount was found, so entering the puzzle again neither adds the
    // handlers twice nor gives up on a mount that was missing before.
    if (!target || m_cameraHandlersAdded) return;
    m_cameraHandlersAdded = true;
    target->OnItemInteractived.Add(
        Engine::Callback<const std::string&>::Bind<&PuzzleTelescope::HandleItemIteractived>(this));
    target->OnItemInteractiveFailed.Add(
        Engine::Callback<const std::string&>::Bind<&PuzzleTelescope::HandleItemIteractiveFailed>(this));
}

void PuzzleTelescope::HandleItemIteractived(const std::string& itemKey) {
    if (itemKey.empty()) return;
    Engine::Debug::Log("Item interactvied: " + itemKey);
    if (Items::ItemInteractivable* target = m_cameraItemListener.get()) {
        target->TakeItem();
        target->m_interactivable = false;
    }
    PuzzleSoundExt::PlayOneShot(m_cameraInteractivedSound);
    ShowCamera();
}

void PuzzleTelescope::ShowCamera() {
    Engine::GameObject* camera = m_cameraSlotItem.get();
    if (!camera) return;
    // The object is active before its image is made transparent and faded to 1 over 0.5 s; without
    // an image it simply appears.
    camera->SetActive(true);
    if (auto* image = camera->GetComponent<Engine::Image>()) {
        Engine::Color c = image->color();
        c.a = 0;
        image->SetColor(c);
        Engine::UITweens::DOFade(image, 1, 0.5f);
    }
}

void PuzzleTelescope::HandleItemIteractiveFailed(const std::string&) {
    ShowOS_Failure();
}

void PuzzleTelescope::PuzzleEnd() {
    // Returns at once; the base ending runs later, from the task.
    EndLater().Forget();
}

Engine::Task<void> PuzzleTelescope::EndLater() {
    // The bar and the back button go before the wait, so they are already hidden during the
    // kEndDelay seconds.
    Utilities::DomainEvents::Raise(Items::RequestHideItemUIEvent{});
    SetBackButton(false);
    co_await Engine::Delay(kEndDelay, false);
    PuzzleStakedLayout::PuzzleEnd();
}

void PuzzleTelescope::Reflect(Engine::TypeBuilder<PuzzleTelescope>& t) {
    t.Base<PuzzleStakedLayout>();
    t.Field("m_cameraSlotItem", &PuzzleTelescope::m_cameraSlotItem);
    t.Field("m_cameraItemListener", &PuzzleTelescope::m_cameraItemListener);
    t.Field("m_cameraInteractivedSound", &PuzzleTelescope::m_cameraInteractivedSound);
}

}  // namespace Tarn::Puzzles
