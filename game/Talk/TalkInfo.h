#pragma once
// A talk: one scripted conversation, looked up by its key "Talk/<group>/<target>".
// Minimal for now: the key fields only; the work on its area adds the rest.
#include "engine/reflection/Reflection.h"
#include "game/Settings/InfoBase.h"

namespace Tarn {

class TalkInfo : public Settings::InfoBase {
public:
    TalkInfo() : InfoBase(Settings::BaseType::Talk) {}

    static void Reflect(Engine::TypeBuilder<TalkInfo>& t) { t.Base<Settings::InfoBase>(); }
};

}  // namespace Tarn
