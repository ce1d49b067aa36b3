#pragma once
// A layout (a set of positions items are put on), looked up by "Layout/<group>/<target>", and
// the interactive object it belongs to.
#include <string>
#include <vector>

#include "engine/reflection/Reflection.h"
#include "game/Layout/LayoutPos.h"
#include "game/Settings/InfoBase.h"

namespace Tarn::Layout {

class LayoutInfo : public Settings::InfoBase {
public:
    LayoutInfo() : InfoBase(Settings::BaseType::Layout) {}
    explicit LayoutInfo(std::string target) : InfoBase(Settings::BaseType::Layout, std::move(target)) {}

    std::string NPOKey;
    std::vector<LayoutPos> Positions;

    static void Reflect(Engine::TypeBuilder<LayoutInfo>& t);
};

}  // namespace Tarn::Layout
