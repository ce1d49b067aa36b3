#pragma once
// The cells of a layout group: listed, and rebuilt from a template like a scroll view's; the
// refresh runs on the framework's routine host and outlives the group.
#include "engine/ui/LayoutGroup.h"
#include "framework/Extensions/ScrollRectExtension.h"
#include "framework/Utilities/CoroutineManager.h"

namespace LayoutGroupExtension {

template <class T>
std::vector<T*> GetList(Engine::LayoutGroup* layoutGroup) {
    return TransformExtension::GetComponentsInFirstDepth<T>(layoutGroup->transform());
}

template <class T>
void RefreshList(Engine::LayoutGroup* layoutGroup, Engine::GameObject* cellTemplate, int count,
                 std::function<void(std::vector<T*>)> onComplete) {
    Basalt::CoroutineManager::I()->Run(ScrollRectExtension::RefreshList<T>(
        Engine::Ref<Engine::Transform>(layoutGroup->transform()),
        Engine::Ref<Engine::GameObject>(cellTemplate), count, std::move(onComplete)));
}

}  // namespace LayoutGroupExtension
