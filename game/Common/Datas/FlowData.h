#pragma once
// The flow record: the node the player stands at (RecordId) and the nodes of that step already
// passed. Only RecordId's Id, PassGroups and Answers are stored; the action pointer reads 0
// after a load. Handed around as std::shared_ptr: the record the engine advances is the one the save
// store holds, and from the first step change on its RecordId is the record node's own id.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflection/Reflection.h"
#include "game/Common/Chapters/Chapter.h"
#include "game/GameFlow/GameFlowId.h"

namespace Tarn::Common {

class FlowData {
public:
    static constexpr Common::Chapter MIN_CHAPTER_INGAME = Common::Chapter::Ch1;
    static constexpr Common::Chapter MAX_CHAPTER_INGAME = Common::Chapter::Ch10;
    static constexpr int32_t DEFAULT_STEP = 1;

    FlowData() : FlowData(MIN_CHAPTER_INGAME) {}
    explicit FlowData(Common::Chapter chapter) : FlowData(chapter, DEFAULT_STEP) {}
    FlowData(Common::Chapter chapter, int32_t step)
        : RecordId(std::make_shared<GameFlow::GameFlowId>(chapter, step, 1, 0)) {}
    explicit FlowData(std::shared_ptr<GameFlow::GameFlowId> id) : RecordId(std::move(id)) {}

    // Not copyable: a copy would share RecordId with the original without saying so.
    FlowData(const FlowData&) = delete;
    FlowData& operator=(const FlowData&) = delete;
    FlowData(FlowData&&) = default;
    FlowData& operator=(FlowData&&) = default;

    std::shared_ptr<GameFlow::GameFlowId> RecordId;
    std::vector<int32_t> PassGroups;
    // The flags the player's talk answers set, in the order chosen. The replay of the passed
    // nodes cannot tell which answer was taken, so a load sets these again. Written only when
    // not empty: a record without it reads as one with no answers.
    std::vector<std::string> Answers;

    Common::Chapter Chapter() const { return RecordId->Chapter(); }
    int32_t Step() const { return RecordId->Step(); }
    int32_t Pointer() const { return RecordId->Pointer(); }
    bool IsNewGame() const {
        return Chapter() == Common::Chapter::Ch1 && Step() == DEFAULT_STEP && PassGroups.empty();
    }

    static void Reflect(Engine::TypeBuilder<FlowData>& t);

    // A stored record written without an id reads as the first node.
    void OnAfterDeserialize() {
        if (!RecordId)
            RecordId = std::make_shared<GameFlow::GameFlowId>(MIN_CHAPTER_INGAME, DEFAULT_STEP, 1, 0);
    }
};

}  // namespace Tarn::Common
