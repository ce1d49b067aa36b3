/*
 * Maps between layer indices, names and bit masks through one process-wide table of 32 names;
 * renaming a layer changes what later lookups return, while masks already built keep their bits.
 */
#pragma once
// The 32 layers by index and name. The built-in names are the engine's; a content pack may name
// the user layers (8..31).
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class LayerMask {
public:
    int value = 0;

    static int NameToLayer(std::string_view name) {
        const auto& names = Names();
        // Unnamed slots are skipped, so an empty name gives -1; of duplicate names the lowest
        // index wins.
        for (int i = 0; i < 32; ++i)
            if (!names[i].empty() && names[i] == name) return i;
        return -1;
    }
    static std::string LayerToName(int layer) {
        if (layer < 0 || layer >= 32) return {};
        return Names()[layer];
    }
    static int GetMask(std::initializer_list<std::string_view> layerNames) {
        int mask = 0;
        for (auto n : layerNames) {
            int l = NameToLayer(n);
            // Unknown names add no bit: {"Water", "Nope"} gives 1 << 4 = 16.
            if (l >= 0) mask |= 1 << l;
        }
        return mask;
    }
    static void SetLayerName(int layer, std::string name) {
        if (layer >= 0 && layer < 32) Names()[layer] = std::move(name);
    }
    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0;
    }

private:
    static std::array<std::string, 32>& Names() {
        static std::array<std::string, 32> names = {"Default", "TransparentFX", "Ignore Raycast",
                                                    "",        "Water",         "UI"};
        return names;
    }
};

}  // namespace Engine
