#pragma once
// The project constants applied to scene objects: tags, layers (down the whole hierarchy) and
// sorting layers.
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "framework/Projects/LayerInfo.h"
#include "framework/Projects/SortingLayerInfo.h"
#include "framework/Projects/TagInfo.h"

namespace Basalt::Projects::ProjectExtension {

bool CompareTag(const Engine::GameObject* go, const TagInfo& tag);
bool CompareTag(const Engine::Component* component, const TagInfo& tag);
// The layer on the object and every object under it, depth first.
void ChangeLayerIncludeChildren(Engine::GameObject* go, const LayerInfo& layer);
void ChangeLayerIncludeChildren(Engine::Transform* transform, const LayerInfo& layer);
// The renderer's sorting layer by name, and its order when one is given.
void ChangeSortingLayer(Engine::Renderer* renderer, const SortingLayerInfo& layer,
                        std::optional<int> sortingOrder = std::nullopt);

}  // namespace Basalt::Projects::ProjectExtension
