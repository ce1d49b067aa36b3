/*
 * Links a dial item to its parent scroll-snap list: Awake subscribes, OnItemSelected filters the
 * list's selections, and the subclass's Trigger does the work.
 */
#include "game/Photography/PhysicalCamera/ScrollSnapTriggerBase.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollSnapList.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

void ScrollSnapTriggerBase::Reflect(Engine::TypeBuilder<ScrollSnapTriggerBase>&) {}

void ScrollSnapTriggerBase::Awake() {
    m_scrollSnapController = GetComponentInParent<Engine::ScrollSnapList>(true);
    auto* list = m_scrollSnapController.get();
    // Thrown before subscribing, with the type and object name to locate the misplaced item.
    if (!list)
        throw std::runtime_error(std::string(GetTypeName()) + " on " + gameObject()->name() +
                                 ": m_scrollSnapController (ScrollSnapList) is not found in its parents");
    list->OnItemSelected.Add(
        Engine::Callback<Engine::RectTransform*, int>::Bind<&ScrollSnapTriggerBase::OnItemSelected>(this));
}

void ScrollSnapTriggerBase::OnDestroy() {
    // The list may be gone already, or never have been found. Remove is given the same method and
    // object as Add in Awake, so it names this item's own subscription.
    if (auto* list = m_scrollSnapController.get())
        list->OnItemSelected.Remove(
            Engine::Callback<Engine::RectTransform*, int>::Bind<&ScrollSnapTriggerBase::OnItemSelected>(
                this));
}

void ScrollSnapTriggerBase::OnItemSelected(Engine::RectTransform* item, int) {
    // Every item of the list hears every selection; only the chosen one speaks.
    if (item && item->gameObject() == gameObject()) Trigger();
}

}  // namespace Tarn::PhotographySystem::PhysicalCamera
