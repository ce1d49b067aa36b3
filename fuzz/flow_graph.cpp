// A flow graph read from a content pack, then walked as the flow engine walks it: by chapter,
// sorted, and every node's actions entered and passed in turn.
#include <string>

#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "fuzz/FuzzSupport.h"
#include "game/GameFlow/GameFlowSetting.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Tarn::GameFlow;
    TarnFuzz::Quiet();
    if (!TarnFuzz::MountPack(std::string_view(reinterpret_cast<const char*>(data), size),
                             R"({"$type": "GameFlowSetting", "Infos": []})"))
        return 0;
    if (auto setting = Engine::Addressables::LoadAssetSync<GameFlowSetting>("A")) {
        for (int chapter = 0; chapter <= static_cast<int>(Tarn::Common::Chapter::Max); ++chapter)
            for (const auto& node : setting->GetGameFlowInfo(static_cast<Tarn::Common::Chapter>(chapter))) {
                node->Init(0);
                // Each pass completes an action or reaches the end: at most one pass per action.
                for (size_t pass = 0; pass <= node->Actions.size() && !node->IsActionEnd(); ++pass) {
                    auto action = node->CurrentAction();
                    if (!action) break;
                    std::shared_ptr<GameFlowAction> same;
                    (void)node->IsCurrentAction(action->Type, action->Value, same);
                    node->EnterAction(action);
                    node->PassAction(action);
                }
                (void)node->PreviewNextAction();
            }
        setting->Sort();
        Engine::Addressables::Release(setting.get());
    }
    Engine::Resources::UnloadUnusedAssets();
    Engine::ContentPack::Unmount();
    return 0;
}
