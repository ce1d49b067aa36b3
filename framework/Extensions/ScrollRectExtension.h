#pragma once
// The cells of a scroll view's content: listed, and rebuilt from a template (old cells are
// destroyed, the routine waits until they are gone, then makes `count` copies). The refresh runs
// on the scroll view and stops with it.
#include <functional>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "framework/Extensions/IntExtension.h"
#include "framework/Extensions/ObjectExtension.h"
#include "framework/Extensions/TransformExtension.h"

namespace ScrollRectExtension {

// One entry per cell, null for a cell without a T.
template <class T>
std::vector<T*> GetList(Engine::ScrollRect* scrollRect) {
    return TransformExtension::GetComponentsInFirstDepth<T>(scrollRect->content());
}

// The refresh routine over any parent.
template <class T>
Engine::Routine RefreshList(Engine::Ref<Engine::Transform> root, Engine::Ref<Engine::GameObject> cellTemplate,
                            int count, std::function<void(std::vector<T*>)> onComplete) {
    if (!root) co_return;
    TransformExtension::DestroyAllChildren(root.get());
    while (root && root->childCount() > 0) co_await Engine::NextFrame{};
    if (!root) co_return;
    std::vector<T*> list;
    IntExtension::Loop(count, [&](int) {
        Engine::GameObject* copy =
            cellTemplate ? ObjectExtension::AddChild(root->gameObject(), cellTemplate.get()) : nullptr;
        list.push_back(copy ? copy->GetComponent<T>() : nullptr);
    });
    if (onComplete) onComplete(std::move(list));
}

template <class T>
void RefreshList(Engine::ScrollRect* scrollRect, Engine::GameObject* cellTemplate, int count,
                 std::function<void(std::vector<T*>)> onComplete) {
    scrollRect->StartCoroutine(RefreshList<T>(Engine::Ref<Engine::Transform>(scrollRect->content()),
                                              Engine::Ref<Engine::GameObject>(cellTemplate), count,
                                              std::move(onComplete)));
}

}  // namespace ScrollRectExtension
