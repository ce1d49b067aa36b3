/*
 * Gives each event kind a fixed number and pairs it with its name in a table for the engine's
 * reflection. A kind added to the enum needs its own row in the table as well.
 */
#pragma once
// The event kinds an event relay can fire on; the values are stored in scene content.
#include "engine/reflection/EnumInfo.h"

namespace Basalt {

// The numbers are written out because stored content depends on them: reordering the lines changes
// nothing, renumbering does. Pointer kinds are not one run (8 to 11, then 13), so don't test for
// them by range.
enum class EventType {
    Engine2DTriggerEnter = 0,
    Engine2DTriggerExit = 1,
    EngineTriggerEnter = 2,
    EngineTriggerExit = 3,
    Engine2DCollisionEnter = 4,
    Engine2DCollisionExit = 5,
    EngineCollisionEnter = 6,
    EngineCollisionExit = 7,
    EnginePointerDown = 8,
    EnginePointerUp = 9,
    EnginePointerEnter = 10,
    EnginePointerExit = 11,
    CustomEvent = 12,
    EnginePointerClick = 13,
    MemoryNPCClicked = 14,
};

}  // namespace Basalt

template <>
struct Engine::EnumInfo<Basalt::EventType> {
    using enum Basalt::EventType;
    static constexpr EnumEntry<Basalt::EventType> entries[] = {
        {"Engine2DTriggerEnter", Engine2DTriggerEnter},
        {"Engine2DTriggerExit", Engine2DTriggerExit},
        {"EngineTriggerEnter", EngineTriggerEnter},
        {"EngineTriggerExit", EngineTriggerExit},
        {"Engine2DCollisionEnter", Engine2DCollisionEnter},
        {"Engine2DCollisionExit", Engine2DCollisionExit},
        {"EngineCollisionEnter", EngineCollisionEnter},
        {"EngineCollisionExit", EngineCollisionExit},
        {"EnginePointerDown", EnginePointerDown},
        {"EnginePointerUp", EnginePointerUp},
        {"EnginePointerEnter", EnginePointerEnter},
        {"EnginePointerExit", EnginePointerExit},
        {"CustomEvent", CustomEvent},
        {"EnginePointerClick", EnginePointerClick},
        {"MemoryNPCClicked", MemoryNPCClicked},
    };
};
