#pragma once
// A flow node id: chapter × OFFSET_CHAPTER + step × OFFSET_STEP + group, with the node's current
// action index (runtime only). Handed around by reference: a node's id and its progress are one
// object. Minimal for now: the flow work adds the chapter and the text constructor.
#include <cstdint>

#include "engine/reflection/Reflection.h"

namespace Tarn::GameFlow {

class GameFlowId {
public:
    static constexpr int32_t OFFSET_CHAPTER = 10000;
    static constexpr int32_t OFFSET_STEP = 100;

    GameFlowId() = default;
    explicit GameFlowId(int32_t id) : Id(id) {}

    int32_t Step() const { return (Id % OFFSET_CHAPTER) / OFFSET_STEP; }
    int32_t Group() const { return Id % OFFSET_STEP; }
    bool IsNull() const { return Id == 0; }
    int32_t Pointer() const { return m_pointer; }
    void SetPointer(int32_t pointer) { m_pointer = pointer; }

    int32_t Id = 0;

    // Only the id is stored; the action pointer is run-time state.
    static void Reflect(Engine::TypeBuilder<GameFlowId>& t) { t.Field("Id", &GameFlowId::Id); }

private:
    int32_t m_pointer = 0;
};

}  // namespace Tarn::GameFlow
