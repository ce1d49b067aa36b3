#pragma once
// A flow node id: chapter × OFFSET_CHAPTER + step × OFFSET_STEP + group (step and group two
// decimal digits each; 0 means no node), with the node's current action index. The index is
// run-time state and is never stored. Ids are handed around as std::shared_ptr and have no
// value equality: a node's id and its progress are one object, and code that meets ids of
// different origin compares Id.
#include <charconv>
#include <cstdint>
#include <string_view>

#include "engine/reflection/Reflection.h"
#include "game/Common/Chapters/Chapter.h"

namespace Tarn::GameFlow {

class GameFlowId {
public:
    static constexpr int32_t OFFSET_CHAPTER = 10000;
    static constexpr int32_t OFFSET_STEP = 100;

    GameFlowId() = default;
    explicit GameFlowId(int32_t id) : Id(id) {}
    // Decimal text; Id stays 0 when the text is not a whole integer.
    explicit GameFlowId(std::string_view text) {
        int32_t value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec == std::errc() && end == text.data() + text.size()) Id = value;
    }
    GameFlowId(Common::Chapter chapter, int32_t step, int32_t group, int32_t pointer = 0)
        : Id(static_cast<int32_t>(chapter) * OFFSET_CHAPTER + step * OFFSET_STEP + group),
          m_pointer(pointer) {}

    // Not copyable: a copy would split a node's progress from its id.
    GameFlowId(const GameFlowId&) = delete;
    GameFlowId& operator=(const GameFlowId&) = delete;

    Common::Chapter Chapter() const { return static_cast<Common::Chapter>(Id / OFFSET_CHAPTER); }
    int32_t Step() const { return (Id % OFFSET_CHAPTER) / OFFSET_STEP; }
    int32_t Group() const { return Id % OFFSET_STEP; }
    bool IsNull() const { return Id == 0; }
    int32_t Pointer() const { return m_pointer; }
    void SetPointer(int32_t pointer) { m_pointer = pointer; }
    // Where the flow engine that last loaded the node keeps it: a hint the engine checks
    // against its own table (engines sharing a graph may each set it), -1 for none.
    int32_t TableSlot() const { return m_tableSlot; }
    void SetTableSlot(int32_t slot) { m_tableSlot = slot; }

    int32_t Id = 0;

    // Only the id is stored; the action pointer is run-time state.
    static void Reflect(Engine::TypeBuilder<GameFlowId>& t);

private:
    int32_t m_pointer = 0;
    int32_t m_tableSlot = -1;
};

}  // namespace Tarn::GameFlow
