/*
 * Runs an item card from filling to removal. SetData looks up the item's row, Display fills the
 * widgets and registers the card with input, back stack and listeners, and a pointer release or a
 * back request goes through Leave. Leave picks one of two timed sequences by m_exitType, and both
 * end in DestroySelf, which undoes what Display registered. SetData has to come before Display,
 * and the exit type and exit actions before Leave, because each is read at that moment.
 */
#include "game/Items/ItemDetailObject.h"

#include "audio/VixAudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/app/Screen.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/reflection/TypeNameChain.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/InputManager.h"
#include "game/Items/ItemData.h"
#include "game/Items/ItemSetting.h"
#include "game/Items/OnItemDetailShowing.h"
#include "game/Languages/LanguageManager.h"
#include "game/Settings/SettingManager.h"
#include "game/UI/Popup/PopupUIHandler.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Items {

namespace {

// Passed to both Add and Remove, so the card joins and leaves the popup handler with the same
// time.
constexpr float kBlurTime = 0.3f;

// Looked up afresh on each call, so no stale pointer is kept between opening and closing; the
// result can be null and callers test it.
UI::PopupUIHandler* Popups() {
    return Engine::FindObjectOfType<UI::PopupUIHandler>(true);
}

// IsDestroyed is asked before I(), so during teardown the callers get null and skip the back stack
// instead of reaching for a manager that is gone.
Inputs::BackManager* Back() {
    return Inputs::BackManager::IsDestroyed() ? nullptr : Inputs::BackManager::I();
}

Inputs::InputManager* Input() {
    return Inputs::InputManager::IsDestroyed() ? nullptr : Inputs::InputManager::I();
}

std::string Message(const std::string& key) {
    return Languages::LanguageManager::I()->GetMessage(key);
}

// Reads the colour back first so that the tint survives and just the alpha changes.
void SetAlpha(Engine::Graphic* graphic, float alpha) {
    if (!graphic) return;
    Engine::Color c = graphic->color();
    c.a = alpha;
    graphic->SetColor(c);
}

}  // namespace

// The lock is a member because Display adds it and DestroySelf removes it; both have to use the
// same one.
ItemDetailObject::ItemDetailObject() : inputLock(Inputs::LockType::All) {}

ItemDetailObject::~ItemDetailObject() = default;

// A reference already filled in is kept; the search through the children is a fallback.
void ItemDetailObject::Awake() {
    if (!m_animator) m_animator = GetComponentInChildren<Engine::Animator>();
}

// Hides the picture through its alpha alone, so a sprite that Display has already set stays in
// place. The object added to the popup handler here is the one the exit sequences remove.
void ItemDetailObject::Start() {
    SetAlpha(m_image.get(), 0);
    if (UI::PopupUIHandler* popups = Popups()) popups->Add(gameObject(), kBlurTime).Forget();
}

void ItemDetailObject::SetData(const std::string& itemKey) {
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    // Without a branch or an item table the row is null, and the card then works without content.
    // The card does not own the row and does not delete it.
    m_data = branch && branch->Item ? branch->Item->Get(itemKey) : nullptr;
    if (m_data) gameObject()->SetName(Engine::Format("ItemDetail({0})", m_data->Name));
}

// A missing row skips the content but not the registration below, so even an empty card holds its
// lock, sits on the back stack and can be closed the usual way.
void ItemDetailObject::Display(PerformType) {
    if (m_data) {
        // The caption comes on top of the name and description, which are still filled in below.
        // For OnlyIcon those two are filled in as well, but being disabled they do not show.
        if (m_data->DetailType == ItemDetailType::PhotoWithText) {
            if (Engine::Text* caption = m_photoText.get()) {
                caption->SetEnabled(true);
                caption->SetText(Message(m_data->PhotoText));
            }
        } else if (m_data->DetailType == ItemDetailType::OnlyIcon) {
            if (Engine::Text* name = m_name.get()) name->SetEnabled(false);
            if (Engine::Text* desc = m_desc.get()) desc->SetEnabled(false);
        }
        if (Engine::Image* image = m_image.get()) {
            image->SetSprite(m_data->DetailImage);
            // Keep the width; the height follows the picture's own proportions.
            const Engine::Texture2D* texture =
                m_data->DetailImage ? m_data->DetailImage->texture().get() : nullptr;
            // The width test keeps the division below from dividing by zero.
            if (auto* rect = image->GetComponent<Engine::RectTransform>();
                rect && texture && texture->width() > 0) {
                const float width = rect->rect().width;
                // A rect 400 wide with an 800 x 600 texture gets a height of 400 * 600 / 800 =
                // 300. The casts keep the sum in floats, so no fraction is lost to integer
                // division.
                rect->SetSizeWithCurrentAnchors(
                    Engine::RectTransform::Axis::Vertical,
                    width * static_cast<float>(texture->height()) / static_cast<float>(texture->width()));
            }
        }
        if (Engine::Text* name = m_name.get()) name->SetText(Message(m_data->Name));
        if (Engine::Text* desc = m_desc.get()) desc->SetText(Message(m_data->Desc));
    }
    // From here on the card has to end in DestroySelf: the lock, the back stack entry and the
    // showing event raised below each have their counterpart there.
    if (Inputs::InputManager* input = Input()) input->AddLock(inputLock);
    if (Engine::Animator* animator = m_animator.get()) animator->SetTrigger("FadeIn");
    if (Inputs::BackManager* back = Back()) back->Push(this);
    Utilities::DomainEvents::Raise(OnItemDetailShowing{true});
}

void ItemDetailObject::OnPointerUp(Engine::PointerEventData&) {
    Leave();
}

// m_isExiting is set before a sequence starts and is not cleared again, so a second tap or a back
// press during the fade cannot start another sequence and raise the exit actions twice.
void ItemDetailObject::Leave() {
    if (m_isExiting) return;
    m_isExiting = true;
    if (m_exitType == ExitType::Fade)
        PerformFadeOut();
    else
        PerformToStorage();
}

void ItemDetailObject::PlayPutbackSound() const {
    if (!m_data || m_data->PutbackSound.empty()) return;
    if (auto* audio = Vix::VixAudioManager::I()) audio->Sound().PlayOneShot(m_data->PutbackSound, -1);
}

// The sound and the popup removal come at once, then a wait of m_timeFade (0.75 by default), then
// the exit actions, then DestroySelf. The actions are therefore raised while the card still holds
// its input lock and its place on the back stack.
void ItemDetailObject::PerformToStorage() {
    if (Engine::Animator* animator = m_animator.get()) animator->SetTrigger("Get");
    if (Engine::Text* desc = m_desc.get()) desc->SetEnabled(false);
    if (Engine::Text* name = m_name.get()) name->SetEnabled(false);
    // The callbacks run later, when the card may already be destroyed, so they capture a Ref and
    // test it rather than use a bare this.
    Engine::Ref<ItemDetailObject> self(this);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.AppendCallback([self] {
        if (!self) return;
        self->PlayPutbackSound();
        if (UI::PopupUIHandler* popups = Popups()) popups->Remove(self->gameObject(), kBlurTime).Forget();
    });
    sequence.AppendInterval(m_timeFade);
    sequence.AppendCallback([self] {
        // No action list at all is a normal case, and entries without an Action are passed over.
        if (!self || !self->m_exitActions) return;
        for (const Common::ResultEvent& result : *self->m_exitActions)
            if (result.Action) Utilities::DomainEvents::Raise(result.Action);
    });
    sequence.OnComplete([self] {
        if (self) self->DestroySelf();
    });
    m_sequence = sequence;
}

// Has the same timing as PerformToStorage but leaves out the putback sound and the exit actions,
// so closing a card that was merely looked at triggers nothing further.
void ItemDetailObject::PerformFadeOut() {
    if (Engine::Animator* animator = m_animator.get()) animator->SetTrigger("FadeOut");
    Engine::Ref<ItemDetailObject> self(this);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.AppendCallback([self] {
        if (!self) return;
        if (UI::PopupUIHandler* popups = Popups()) popups->Remove(self->gameObject(), kBlurTime).Forget();
    });
    sequence.AppendInterval(m_timeFade);
    sequence.OnComplete([self] {
        if (self) self->DestroySelf();
    });
    m_sequence = sequence;
}

// Shrinking is a tween of its own and runs beside the sequence, which moves the picture, plays the
// sound, fades the image and then finishes. With the default times the move takes 1.0 and the fade
// 0.75, so the callback comes after 1.75.
void ItemDetailObject::PerformPickup(std::function<void()> fnFinished) {
    Engine::Ref<ItemDetailObject> self(this);
    Engine::Image* image = m_image.get();
    Engine::Ref<Engine::Transform> picture(image ? image->transform() : nullptr);
    // Without an image both the shrinking and the move are skipped, and the sequence begins with
    // the sound.
    if (picture)
        Engine::Tweens::To<Engine::Vector3>(
            [picture] { return picture ? picture->localScale() : Engine::Vector3(); },
            [picture](Engine::Vector3 v) {
                if (picture) picture->SetLocalScale(v);
            },
            Engine::Vector3(0.2f, 0.2f, 0.1f), m_timeMove);
    if (Engine::Animator* animator = m_animator.get()) animator->SetTrigger("FadeOut");
    if (Engine::Text* name = m_name.get()) name->SetEnabled(false);
    if (Engine::Text* desc = m_desc.get()) desc->SetEnabled(false);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // Both target coordinates are taken from the width, so the target keeps its proportions on any
    // screen shape: 1920 gives x = 134.4 and y = 96.
    const float width = static_cast<float>(Engine::Screen::width());
    if (picture)
        sequence.Append(Engine::Tweens::To<Engine::Vector3>(
            [picture] { return picture ? picture->position() : Engine::Vector3(); },
            [picture](Engine::Vector3 v) {
                if (picture) picture->SetPosition(v);
            },
            Engine::Vector3(0.07f * width, 0.05f * width, 0), m_timeMove));
    sequence.AppendCallback([self] {
        if (self) self->PlayPutbackSound();
    });
    if (image) sequence.Append(Engine::UITweens::DOFade(image, 0, m_timeFade));
    sequence.OnComplete([self, fnFinished = std::move(fnFinished)] {
        // Called outside the test on self, so the caller hears of the end even if the card was
        // destroyed in the meantime.
        if (fnFinished) fnFinished();
        // The card itself goes, never the part it was placed under.
        if (self) Engine::Object::Destroy(self->gameObject());
    });
    m_sequence = sequence;
}

// The flag is set before anything is called, so a listener that gets back here returns at once.
// The lock goes before the showing event, and the back stack entry before OnPerformExitFinished,
// so that callback finds input and stack already free of this card and may open the next one.
// Destroying the object comes last because the steps before it still use the card.
void ItemDetailObject::DestroySelf() {
    if (m_destroyed) return;
    m_destroyed = true;
    if (Inputs::InputManager* input = Input()) input->RemoveLock(inputLock);
    Utilities::DomainEvents::Raise(OnItemDetailShowing{false});
    if (Inputs::BackManager* back = Back()) back->Pop(this);
    if (OnPerformExitFinished) OnPerformExitFinished();
    Engine::Object::Destroy(gameObject());
}

// Answers true as soon as the exit has been started, without waiting for the fade; during a
// running exit Leave does nothing and the answer is the same.
Engine::Task<bool> ItemDetailObject::ReqeustToBack() {
    Leave();
    co_return true;
}

std::string ItemDetailObject::ToString() const {
    return gameObject() ? gameObject()->name() : "ItemDetail";
}

// Lists what scene data can fill in. The row, the exit actions and the state flags are left out
// because they are set at run time.
void ItemDetailObject::Reflect(Engine::TypeBuilder<ItemDetailObject>& t) {
    t.Field("m_image", &ItemDetailObject::m_image);
    t.Field("m_name", &ItemDetailObject::m_name);
    t.Field("m_desc", &ItemDetailObject::m_desc);
    t.Field("m_photoText", &ItemDetailObject::m_photoText);
    t.Field("m_animator", &ItemDetailObject::m_animator);
    t.Field("m_exitType", &ItemDetailObject::m_exitType);
    t.Field("m_timeFade", &ItemDetailObject::m_timeFade);
    t.Field("m_timeMove", &ItemDetailObject::m_timeMove);
}

namespace {
const Engine::RegisterTypeNames<ItemDetailObject> kItemDetailObjectNames({"ItemDetailObject", "MonoBehaviour",
                                                                          "Behaviour", "Component", "Object",
                                                                          "IBackTarget",
                                                                          "IGamepadInputReciever"});
}  // namespace

}  // namespace Tarn::Items
