#pragma once
// The handler of an object point ("NPO/<group>/<target>").
#include <string>

#include "engine/reflection/Reflection.h"
#include "game/NPs/NPHandlerBase.h"

namespace Tarn {

class NPInfo;

class NPOHandler : public NPHandlerBase {
public:
    NPOHandler() : NPHandlerBase(Settings::BaseType::NPO) {}

    const std::string& Key() const override { return m_key; }
    void SetKey(std::string key) { m_key = std::move(key); }
    const NPInfo& Info() const;
    // Logs the click; a handler without a key ignores it.
    void InvokeClickEvent() override;

    static void Reflect(Engine::TypeBuilder<NPOHandler>& t);

protected:
    std::string m_key;
};

}  // namespace Tarn
