#pragma once
// Rules for back and the back button inside a close-up, by flags and puzzles: the last entry
// decides.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::CloseUp {

enum class ResultType : int32_t {
    Default = 0,
    Hide = 1,
    Show = 2,
};

struct CloseupBackConstrainData {
    std::string Flag;       // checked first when set
    std::string PuzzleKey;  // passed means solved
    ResultType NotPass_BackState = ResultType::Default;
    ResultType Passed_BackState = ResultType::Default;

    static void Reflect(Engine::TypeBuilder<CloseupBackConstrainData>& t);
};

class CloseupBackConstrain {
public:
    std::vector<CloseupBackConstrainData> datas;

    // defaultValue unless an entry says Hide (false) or Show (true); the last entry decides. An
    // entry with neither a flag nor a puzzle counts as not passed.
    bool IsBackShow(bool defaultValue) const;
    static bool GetResult(ResultType state, bool defaultValue);

    static void Reflect(Engine::TypeBuilder<CloseupBackConstrain>& t);
};

}  // namespace Tarn::CloseUp

namespace Engine {
template <>
struct EnumInfo<Tarn::CloseUp::ResultType> {
    using enum Tarn::CloseUp::ResultType;
    static constexpr EnumEntry<Tarn::CloseUp::ResultType> entries[] = {
        {"Default", Default}, {"Hide", Hide}, {"Show", Show}};
};
}  // namespace Engine
