#pragma once
// The handler of a character point ("NPC/<group>/<target>").
#include <string>

#include "engine/reflection/Reflection.h"
#include "game/NPs/NPHandlerBase.h"

namespace Tarn {

class NPInfo;

class NPCHandler : public NPHandlerBase {
public:
    NPCHandler() : NPHandlerBase(Settings::BaseType::NPC) {}

    const std::string& Key() const override { return m_key; }
    void SetKey(std::string key) { m_key = std::move(key); }
    const NPInfo& Info() const;
    // Logs the click; a handler without a key ignores it.
    void InvokeClickEvent() override;

    static void Reflect(Engine::TypeBuilder<NPCHandler>& t);

protected:
    std::string m_key;
};

}  // namespace Tarn
