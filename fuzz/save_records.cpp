// JSON to the records kept in the save file. A record that reads must write JSON that reads
// back (a value written that no reader accepts would lose the record at the next start).
#include <string>

#include "engine/reflection/Reflection.h"
#include "fuzz/FuzzSupport.h"
#include "game/Common/Datas/DeviceData.h"
#include "game/Common/Datas/FlowData.h"
#include "game/Common/Datas/GameData.h"
#include "game/Photo/PhotoData.h"

namespace {
template <class T>
void RoundTrip(std::string_view json) {
    T record{};
    if (!Engine::JsonUtility::TryFromJsonStrict(json, Engine::TypeOf<T>(), &record, nullptr)) {
        (void)Engine::JsonUtility::FromJson<T>(json);  // the lenient read must not fail either
        return;
    }
    const std::string written = Engine::JsonUtility::ToJson(Engine::TypeOf<T>(), &record);
    T again{};
    if (!Engine::JsonUtility::TryFromJsonStrict(written, Engine::TypeOf<T>(), &again, nullptr))
        __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TarnFuzz::Quiet();
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    RoundTrip<Tarn::Common::DeviceData>(json);
    RoundTrip<Tarn::Common::FlowData>(json);
    RoundTrip<Tarn::Common::GameData>(json);
    RoundTrip<Tarn::PhotographySystem::PhotoData>(json);
    return 0;
}
