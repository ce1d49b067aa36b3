#pragma once
// The project's sorting layers, in drawing order: each has a unique id and a name; its value is
// its place in the order. "Default" (id 0) is always there; a content pack or a test may set
// the list.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SortingLayer {
public:
    int id = 0;
    std::string name;
    // The place in the drawing order (0 for the first layer).
    int value() const;

    static const std::vector<SortingLayer>& layers();
    // Replaces the list; "Default" (id 0) is put first when it is missing.
    static void SetLayers(std::vector<SortingLayer> layers);
    // 0 (the default layer) for an unknown name, as the engine answers.
    static int NameToID(std::string_view name);
    // Empty for an unknown id.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // 0 for an unknown name, like the default layer.
    static int GetLayerValueFromName(std::string_view name);
};

}  // namespace Engine
