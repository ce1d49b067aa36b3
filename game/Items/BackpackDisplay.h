#pragma once
// An alternative bag view: a bag that opens with a camera tilt and takes dragged icons back.
// Nothing in the game creates it; it is kept for scenes that want a bag instead of the bar.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Animator;
class Image;
class Prefab;
class Transform;
}  // namespace Engine

namespace Tarn::Items {

class ItemData;
class ItemInteractivableBasic;
class ItemObject;

class BackpackDisplay : public Engine::MonoBehaviour {
public:
    std::vector<Engine::Ref<Engine::Transform>> itemSlots;
    std::shared_ptr<Engine::Prefab> ItemPrefab;
    float m_cameraPitch = 30;
    Engine::Ref<Engine::Animator> m_animator;
    Engine::Ref<ItemInteractivableBasic> m_bagBoxMask;
    Engine::Ref<Engine::Transform> m_itemTempParent;
    Engine::Ref<Engine::Image> m_backgroundMask;
    std::string OpenSound;
    std::string CloseSound;
    Engine::Vector3 m_prevCameraEuler;
    std::function<void()> OnCloseEvent = [] {};
    bool IsDragingItem = false;

    bool Opened() const;
    void Display(const std::vector<ItemData*>& items);
    void PerformOpen();
    void PerformClose();
    void OnItemBeginDrag(ItemObject* icon);
    void OnItemEndDragAtNothing(ItemObject* icon);
    void OnBagHoverOver(ItemObject* icon);
    void PutBack(ItemObject* icon);

    static void Reflect(Engine::TypeBuilder<BackpackDisplay>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task<void> OpenAfterTilt();
    Engine::Task<void> CloseAfterHalfState();
    static void Play(const std::string& sound);
    Engine::Tween m_putBack;
};

}  // namespace Tarn::Items
