#include "game/GameFlow/GameFlowSetting.h"

#include <algorithm>

#include "engine/reflection/Registration.h"

namespace Tarn::GameFlow {

std::vector<std::shared_ptr<GameFlowInfo>> GameFlowSetting::GetGameFlowInfo(Common::Chapter chapter) const {
    std::vector<std::shared_ptr<GameFlowInfo>> nodes;
    for (const auto& info : Infos)
        if (info && info->GameFlowId->Id / GameFlowId::OFFSET_CHAPTER == static_cast<int32_t>(chapter))
            nodes.push_back(info);
    return nodes;
}

void GameFlowSetting::Sort() {
    std::stable_sort(Infos.begin(), Infos.end(), [](const auto& a, const auto& b) {
        int32_t x = a ? a->GameFlowId->Id : 0;
        int32_t y = b ? b->GameFlowId->Id : 0;
        return x < y;
    });
}

}  // namespace Tarn::GameFlow

// Registrations declared beside their types, compiled here once.
template struct Engine::AutoRegister<Tarn::GameFlow::GameFlowSetting>;

namespace Tarn::GameFlow {

void GameFlowSetting::Reflect(Engine::TypeBuilder<GameFlowSetting>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("Infos", &GameFlowSetting::Infos);
}

}  // namespace Tarn::GameFlow
