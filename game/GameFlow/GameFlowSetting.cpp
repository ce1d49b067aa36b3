/*
 * Holds the nodes of a branch, removes null entries after loading and picks out the nodes of one
 * chapter. OnAfterDeserialize clears the node list first and then the lists inside each node, so
 * its own inner loops can dereference every entry without a check.
 */
#include "game/GameFlow/GameFlowSetting.h"

#include <algorithm>
#include <string>

#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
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
    // The sort is stable, so nodes with equal ids keep their order and the first of them stays
    // first; a null entry counts as id 0.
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

namespace {
// Drops the null entries of a list, one error line each naming the file and the entry.
template <class T>
void DropNulls(std::vector<std::shared_ptr<T>>& list, const std::string& file, const std::string& field) {
    // Logging comes before the erase so that each message gives the position in the list as
    // loaded: with nulls at 1 and 2 it names 1 and 2, whereas erasing one by one would shift the
    // second.
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i])
            Engine::Debug::LogError(Engine::Format("[Content] {0}: {1}[{2}] is null; it is left out.", file,
                                                   field, static_cast<int>(i)));
    std::erase(list, nullptr);
}
}  // namespace

void GameFlowSetting::OnAfterDeserialize() {
    std::string file(Engine::ContentPack::ReadingFile());
    // The messages need a name, so the object's own name stands in for a missing file, and the
    // type name for a missing object name.
    if (file.empty()) file = name().empty() ? std::string("GameFlowSetting") : name();
    DropNulls(Infos, file, "Infos");
    for (size_t n = 0; n < Infos.size(); ++n) {
        const std::string node = Engine::Format("node {0}'s ", Infos[n]->GameFlowId->Id);
        DropNulls(Infos[n]->Actions, file, node + "Actions");
        for (size_t a = 0; a < Infos[n]->Actions.size(); ++a)
            DropNulls(Infos[n]->Actions[a]->Audios, file,
                      Engine::Format("{0}Actions[{1}].Audios", node, static_cast<int>(a)));
    }
}

void GameFlowSetting::Reflect(Engine::TypeBuilder<GameFlowSetting>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("Infos", &GameFlowSetting::Infos);
}

}  // namespace Tarn::GameFlow
