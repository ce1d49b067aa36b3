#pragma once
// One item of an exposure dial: when its scroll-snap list settles on this item, Trigger raises
// the item's request on the bus. The list is looked up among the parents when the trigger is
// created; a trigger outside any list is an authoring error and throws.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class RectTransform;
class ScrollSnapList;
}  // namespace Engine

namespace Tarn::PhotographySystem::PhysicalCamera {

class ScrollSnapTriggerBase : public Engine::MonoBehaviour {
public:
    virtual void Trigger() = 0;

    Engine::ScrollSnapList* scrollSnapController() const { return m_scrollSnapController.get(); }

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<ScrollSnapTriggerBase>& t);

protected:
    void OnItemSelected(Engine::RectTransform* item, int index);

    Engine::Ref<Engine::ScrollSnapList> m_scrollSnapController;
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
