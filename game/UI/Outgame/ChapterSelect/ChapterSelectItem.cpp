/*
 * Shows a chapter's entry as one of three buttons and turns a click on a playable one into a
 * question. Setup compares the entry's chapter with the current one, shows the matching button and
 * connects the clicks. The completed and unlocked handlers both go through Ask, which takes the
 * button out of reach, fills the dialog and shows it; a confirm goes on to the controller, a
 * cancel brings the button back. SetDialogObj has to be called before a click, since Ask does
 * nothing without a dialog.
 */
#include "game/UI/Outgame/ChapterSelect/ChapterSelectItem.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/UI/Outgame/ChapterSelect/ChapterSelectController.h"
#include "game/UI/Outgame/ChapterSelect/ChapterSelectDialog.h"

namespace Tarn::UI {

namespace {

bool Shown(const Engine::Ref<Engine::Button>& button) {
    return button && button->gameObject()->activeSelf();
}

void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (Engine::Button* b = button.get()) b->gameObject()->SetActive(shown);
}

}  // namespace

Engine::Button* ChapterSelectItem::CurrentBtn() const {
    if (Shown(m_completeBtn)) return m_completeBtn.get();
    if (Shown(m_unlockBtn)) return m_unlockBtn.get();
    return nullptr;
}

void ChapterSelectItem::Setup(Common::Chapter current, ChapterSelectController* controller) {
    Controller = Engine::Ref<ChapterSelectController>(controller);
    SetShown(m_lockBtn, false);
    SetShown(m_unlockBtn, false);
    SetShown(m_completeBtn, false);
    // Past Ch10 all three buttons stay hidden and no listener is added. Otherwise, with current at
    // Ch3, the Ch2 entry shows completed, Ch3 unlocked and Ch4 locked.
    if (static_cast<int>(Chapter) > static_cast<int>(Common::Chapter::Ch10)) return;
    if (Chapter < current)
        SetShown(m_completeBtn, true);
    else if (Chapter == current)
        SetShown(m_unlockBtn, true);
    else
        SetShown(m_lockBtn, true);
    // Only the addresses matter: three distinct statics give each button's callback a key that is
    // the same on every Setup.
    static const char kComplete = 0, kUnlock = 0, kLock = 0;
    auto add = [this](const Engine::Ref<Engine::Button>& button, const char* key,
                      void (ChapterSelectItem::*fn)()) {
        if (Engine::Button* b = button.get()) {
            auto cb = Engine::Callback<>::Make(this, key, [this, fn] { (this->*fn)(); });
            // Removing first keeps a repeated Setup from handling one click twice.
            b->onClick().RemoveListener(cb);
            b->onClick().AddListener(cb);
        }
    };
    add(m_completeBtn, &kComplete, &ChapterSelectItem::HandleCompleteClicked);
    add(m_unlockBtn, &kUnlock, &ChapterSelectItem::HandleUnlockClicked);
    add(m_lockBtn, &kLock, &ChapterSelectItem::HandleLockClicked);
}

void ChapterSelectItem::SetDialogObj(ChapterSelectDialog* dialog) {
    Dialog = Engine::Ref<ChapterSelectDialog>(dialog);
}

void ChapterSelectItem::Ask(Engine::Button* button, const std::shared_ptr<Engine::Sprite>& sprite,
                            bool replaceRecord) {
    ChapterSelectDialog* dialog = Dialog.get();
    if (!button || !dialog) return;
    // This has to come before the button is disabled: a request refused during the fade sets no
    // OnCanceled for this button, so nothing would enable it again.
    if (dialog->IsPerforming()) return;
    Engine::Debug::Log(
        Engine::Format("[Home] chapter select: {0} {1}", Chapter, replaceRecord ? "replay" : "start"));
    button->SetInteractable(false);
    Engine::Image* image = button->GetComponent<Engine::Image>();
    if (image) Engine::UITweens::DOFade(image, 0, 1.0f);
    dialog->SetChapterImg(sprite);
    dialog->SetMessage(replaceRecord);
    // The callbacks hold Refs and a copy of the chapter rather than this, so they do not depend on
    // the item still existing when the answer comes.
    Engine::Ref<ChapterSelectController> controller = Controller;
    const Common::Chapter chapter = Chapter;
    dialog->OnConfirmed = [controller, chapter] {
        if (ChapterSelectController* c = controller.get()) c->HandleChapterSelectConfirm(chapter);
    };
    Engine::Ref<Engine::Button> ref(button);
    Engine::Ref<Engine::Image> imageRef(image);
    dialog->OnCanceled = [ref, imageRef] {
        // Back in reach when the fade ends or is stopped.
        auto restore = [ref] {
            if (Engine::Button* b = ref.get()) b->SetInteractable(true);
        };
        // Restore may run for both the completion and the kill; setting the button interactable
        // twice changes nothing. Without an image there is no fade to wait for, so it runs at
        // once.
        if (Engine::Image* i = imageRef.get())
            Engine::UITweens::DOFade(i, 1, 0.5f).OnComplete(restore).OnKill(restore);
        else
            restore();
    };
    dialog->gameObject()->SetActive(true);
    // Shown last, so the question never appears with the picture, text or callbacks of an earlier
    // request.
    dialog->Show();
}

void ChapterSelectItem::HandleUnlockClicked() {
    Ask(m_unlockBtn.get(), m_unlockSprite, false);
}

void ChapterSelectItem::HandleCompleteClicked() {
    Ask(m_completeBtn.get(), m_completeSprite, true);
}

void ChapterSelectItem::HandleLockClicked() {
    Engine::Debug::Log("此章節還還未解鎖");
}

void ChapterSelectItem::Reflect(Engine::TypeBuilder<ChapterSelectItem>& t) {
    t.Field("Chapter", &ChapterSelectItem::Chapter);
    t.Field("m_lockBtn", &ChapterSelectItem::m_lockBtn);
    t.Field("m_unlockBtn", &ChapterSelectItem::m_unlockBtn);
    t.Field("m_completeBtn", &ChapterSelectItem::m_completeBtn);
    t.Field("m_unlockSprite", &ChapterSelectItem::m_unlockSprite);
    t.Field("m_completeSprite", &ChapterSelectItem::m_completeSprite);
}

namespace {
const Engine::RegisterComponent<ChapterSelectItem> kChapterSelectItemComponent;
}

}  // namespace Tarn::UI
