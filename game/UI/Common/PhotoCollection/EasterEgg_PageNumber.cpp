/*
 * Keeps one button's count in step with the photo updates sent for its group. Init binds the group
 * and subscribes, OnPhotoUpdate filters the updates, and OnDestroy ends the subscription that Init
 * began.
 */
#include "game/UI/Common/PhotoCollection/EasterEgg_PageNumber.h"

#include "engine/reflection/Registration.h"
#include "game/UI/Common/PhotoCollection/PhotoUpdateEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace {
const Engine::RegisterComponent<Tarn::UI::EasterEgg_PageNumber> kEasterEgg_PageNumberComponent;
}  // namespace

namespace Tarn::UI {

void EasterEgg_PageNumber::Init(const std::string& group) {
    if (m_isInit) return;
    m_isInit = true;
    Group = group;
    SetChangeValue(0);
    Utilities::DomainEvents::Register<&EasterEgg_PageNumber::OnPhotoUpdate>(this);
}

void EasterEgg_PageNumber::OnPhotoUpdate(const std::shared_ptr<PhotoUpdateEvent>& e) {
    if (!e || e->Type != PhotoUpdateType::EasterEgg_PageNumber) return;
    // Each bound button hears the updates of the other groups too, so the name picks out its own;
    // an empty name on either side matches nothing.
    if (Group.empty() || e->StringValue.empty() || e->StringValue != Group) return;
    SetChangeValue(e->IntValue);
}

void EasterEgg_PageNumber::OnDestroy() {
    if (m_isInit) Utilities::DomainEvents::Unregister<&EasterEgg_PageNumber::OnPhotoUpdate>(this);
}

}  // namespace Tarn::UI
