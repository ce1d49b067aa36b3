/*
 * Keeps the photo-collection icon, its gamepad flag and its badge in step with events. Init hides
 * the icon and hooks up the events; from then on a switch event opens the book, and a photo update
 * sets the badge. One test, allowToClick, decides both whether the book may open and what the
 * gamepad flag says. Remove ends just the photo-update registration, as the other subscriptions
 * are tied to the icon.
 */
#include "game/UI/Ingame/PhotoCollectionIconHandler.h"

#include <string>

#include "engine/rx/ObserveEveryValueChanged.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Datatable/DatatableManager.h"
#include "game/UI/Common/PhotoCollection/PhotoCollectionUI.h"
#include "game/UI/Common/PhotoCollection/PhotoUpdateEvent.h"
#include "game/UI/CommonUI.h"
#include "game/UI/Gamepad/GamepadFlagNames.h"
#include "game/UI/SwitchPhotoCollectionUIEvent.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::UI {

bool PhotoCollectionIconHandler::allowToClick() const {
    Icon* icon = photoCollectionIcon.get();
    return icon && icon->isShow() && icon->isActiveAndEnabled();
}

void PhotoCollectionIconHandler::Init() {
    Icon* icon = photoCollectionIcon.get();
    if (icon) {
        icon->Hidden({}, true).Forget();
        // This subscription and the next capture this but last as long as the icon, so the handler
        // must stay alive and at the same address until the icon is gone.
        Utilities::DomainEvents::RegisterAsObservable<SwitchPhotoCollectionUIEvent>()
            .Subscribe([this](const SwitchPhotoCollectionUIEvent&) { SwitchPhotoCollectionUI(); })
            .AddTo(icon);
        // Writes the flag when the answer changes, so no code that shows or hides the icon has to
        // update it.
        Engine::Rx::ObserveEveryValueChanged(icon, [this] { return allowToClick(); })
            .Subscribe([](bool allowed) {
                Datatable::DatatableManager::I()->SetValue(GamepadFlagNames::Gamepad_PhotoCollection,
                                                           allowed);
            })
            .AddTo(icon);
    }
    // Clears the badge before updates can arrive, so no count from an early event is overwritten.
    SetChangeValue(0);
    Utilities::DomainEvents::Register<&PhotoCollectionIconHandler::OnPhotoUpdate>(this);
}

void PhotoCollectionIconHandler::Remove() {
    Utilities::DomainEvents::Unregister<&PhotoCollectionIconHandler::OnPhotoUpdate>(this);
}

void PhotoCollectionIconHandler::SwitchPhotoCollectionUI() {
    if (!allowToClick()) return;
    UIManager* ui = UIManager::I();
    UI::CommonUI* common = ui ? ui->CommonUI() : nullptr;
    PhotoCollectionUI* book = common ? common->PhotoCollection() : nullptr;
    // A book that is already open is left alone rather than shown again.
    if (book && !book->isActiveAndEnabled()) book->Show();
}

void PhotoCollectionIconHandler::OnPhotoUpdate(const std::shared_ptr<PhotoUpdateEvent>& e) {
    if (e && e->Type == PhotoUpdateType::EasterEgg_Icon) SetChangeValue(e->IntValue);
}

void PhotoCollectionIconHandler::SetChangeValue(int count) {
    // The count replaces the old one and is not added to it: 3 shows the badge with "3", while 0
    // hides the badge and still writes "0".
    if (Engine::GameObject* badge = m_objRedPoint.get()) badge->SetActive(count > 0);
    if (Engine::Text* label = m_textRedPoint.get()) label->SetText(std::to_string(count));
}

void PhotoCollectionIconHandler::Reflect(Engine::TypeBuilder<PhotoCollectionIconHandler>& t) {
    t.Field("photoCollectionIcon", &PhotoCollectionIconHandler::photoCollectionIcon);
    t.Field("button", &PhotoCollectionIconHandler::button);
    t.Field("m_objRedPoint", &PhotoCollectionIconHandler::m_objRedPoint);
    t.Field("m_textRedPoint", &PhotoCollectionIconHandler::m_textRedPoint);
}

}  // namespace Tarn::UI
