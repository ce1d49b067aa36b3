/*
 * Moves popups under the blur root and back, keeping one entry per popup with the place it came
 * from. Whether the list is empty decides the blur: Add fades it in for the first entry, Remove
 * fades it out after the last, and Update does the same when destroyed popups empty the list. Add
 * and Remove change the list before they wait, so a call made during a fade already sees the new
 * state.
 */
#include "game/UI/Popup/PopupUIHandler.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"

namespace Tarn::UI {

namespace {
const Engine::RegisterComponent<PopupUIHandler> kPopupUIHandlerComponent;
}  // namespace

void PopupUIHandler::Reflect(Engine::TypeBuilder<PopupUIHandler>& t) {
    t.Field("blurObjectRoot", &PopupUIHandler::blurObjectRoot);
    t.Field("blurImageController", &PopupUIHandler::blurImageController);
    t.Field("drawCanvas", &PopupUIHandler::drawCanvas);
    t.Field("blurredTime", &PopupUIHandler::blurredTime);
}

void PopupUIHandler::Init() {
    if (!drawCanvas || !blurImageController) {
        Engine::Debug::LogError("PopupUIController: drawCanvas or blurImageController is null", this);
        return;
    }
    drawCanvas->SetEnabled(true);
}

// Entries of destroyed popups stay in the list until the next Update, so they are left out of the
// count.
int PopupUIHandler::Count() const {
    return static_cast<int>(std::count_if(popupObjDict.begin(), popupObjDict.end(),
                                          [](const auto& entry) { return static_cast<bool>(entry.first); }));
}

bool PopupUIHandler::DropDestroyed() {
    return std::erase_if(popupObjDict, [](const auto& entry) { return !entry.first; }) > 0;
}

// A popup destroyed without Remove would otherwise keep the backdrop blurred for good.
void PopupUIHandler::Update() {
    if (popupObjDict.empty() || !DropDestroyed()) return;
    Engine::Debug::LogWarning("PopupUIController: a popup was destroyed without being removed", this);
    // Update cannot wait, so the fade is left to run on its own.
    if (popupObjDict.empty()) HideBlur_Internal(blurredTime).Forget();
}

// Null is refused first because the reference of a destroyed popup also reads as null and would
// match it.
bool PopupUIHandler::IsAdded(const Engine::GameObject* popupObject) const {
    return popupObject &&
           std::any_of(popupObjDict.begin(), popupObjDict.end(),
                       [popupObject](const auto& entry) { return entry.first.get() == popupObject; });
}

// If A is added to an empty list, its call waits for the fade and gives true. B, added during that
// fade, gives false without waiting for it.
Engine::Task<bool> PopupUIHandler::Add(Engine::GameObject* popupObject, float blurTimeOverride) {
    if (!popupObject) co_return false;
    if (IsAdded(popupObject)) {
        Engine::Debug::LogError("PopupUIController: popup is already added", popupObject);
        co_return false;
    }
    // Read before the new entry goes in, since the list is never empty afterwards.
    bool startsBlur = popupObjDict.empty();
    Engine::Task<void> blur =
        startsBlur ? ShowBlur_Internal(FadeTime(blurTimeOverride)) : Engine::Task<void>::CompletedTask();
    Engine::Transform* transform = popupObject->transform();
    PopupObjectContext context;
    // The origin must be recorded before SetParent, or the popup would later be put back under the
    // blur root.
    context.CopyFrom(transform);
    popupObjDict.emplace_back(Engine::Ref<Engine::GameObject>(popupObject), context);
    transform->SetParent(blurObjectRoot.get(), false);
    transform->SetLocalPosition(Engine::Vector3::zero());
    transform->SetAsLastSibling();
    // Awaited last, so the popup is lifted without waiting for the fade.
    co_await blur;
    co_return startsBlur;
}

Engine::Task<bool> PopupUIHandler::Remove(Engine::GameObject* popupObject, float blurTimeOverride) {
    auto it = std::find_if(popupObjDict.begin(), popupObjDict.end(), [popupObject](const auto& entry) {
        return popupObject && entry.first.get() == popupObject;
    });
    if (it == popupObjDict.end()) {
        Engine::Debug::LogError("PopupUIController: popup is not added", popupObject);
        co_return false;
    }
    // Copied because the erase invalidates the iterator.
    PopupObjectContext context = it->second;
    popupObjDict.erase(it);
    // The popup may be destroyed during the fade, so its transform is held by a reference that can
    // be tested afterwards.
    Engine::Ref<Engine::Transform> transform(popupObject->transform());
    // Other popups still need the blur, so this one goes back at once.
    if (!popupObjDict.empty()) {
        context.CopyTo(transform.get());
        co_return false;
    }
    // The list is already empty here, so an Add during this fade counts as the first and starts
    // the blur again.
    co_await HideBlur_Internal(FadeTime(blurTimeOverride));
    if (transform) context.CopyTo(transform.get());
    co_return true;
}

Engine::Task<void> PopupUIHandler::ShowBlur_Internal(float duration) {
    if (TarnTranslucentBlurImage* blur = blurImageController.get()) co_await blur->Show(duration);
}

Engine::Task<void> PopupUIHandler::HideBlur_Internal(float duration) {
    if (TarnTranslucentBlurImage* blur = blurImageController.get()) co_await blur->Hide(duration);
}

}  // namespace Tarn::UI
