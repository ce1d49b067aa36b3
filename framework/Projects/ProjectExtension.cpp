/*
 * Carries the project's tag, layer and sorting layer entries over to live objects; a null object,
 * component, transform or renderer is ignored, and a tag comparison on one is false.
 */
#include "framework/Projects/ProjectExtension.h"

#include "engine/core/Transform.h"
#include "engine/render/SortingLayer.h"

namespace Basalt::Projects::ProjectExtension {

bool CompareTag(const Engine::GameObject* go, const TagInfo& tag) {
    return go && go->CompareTag(tag.Name);
}

bool CompareTag(const Engine::Component* component, const TagInfo& tag) {
    return component && CompareTag(component->gameObject(), tag);
}

void ChangeLayerIncludeChildren(Engine::GameObject* go, const LayerInfo& layer) {
    if (go) ChangeLayerIncludeChildren(go->transform(), layer);
}

void ChangeLayerIncludeChildren(Engine::Transform* transform, const LayerInfo& layer) {
    if (!transform) return;
    // The object itself is set before its children, and the recursion ends at transforms without
    // children.
    transform->gameObject()->SetLayer(layer.Index);
    for (Engine::Transform* child : transform->Children()) ChangeLayerIncludeChildren(child, layer);
}

void ChangeSortingLayer(Engine::Renderer* renderer, const SortingLayerInfo& layer,
                        std::optional<int> sortingOrder) {
    if (!renderer) return;
    // The id is looked up by name at the time of the call; the entry's own Id plays no part.
    renderer->SetSortingLayerID(Engine::SortingLayer::NameToID(layer.Name));
    if (sortingOrder) renderer->SetSortingOrder(*sortingOrder);
}

}  // namespace Basalt::Projects::ProjectExtension
