#pragma once
// The hand the software cursor shows over a letter's tap area or exit area, by the puzzle's
// entry state and the current envelope's state.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"
#include "game/Puzzles/Letter/LetterEnvelope.h"
#include "game/Puzzles/PuzzleState.h"
#include "game/UI/Cursor/CursorHoverableBehaviour.h"

namespace Tarn::Puzzles {

enum class LetterCursorType : int32_t { Unknown = 0, Trigger = 1, Exit = 2 };

class LetterCursorHoverableBehaviour : public UI::CursorHoverableBehaviour {
public:
    LetterCursorType m_type = LetterCursorType::Unknown;

    using UI::CursorHoverableBehaviour::SetHoverObjectType;
    void SetHoverObjectType(PuzzleState puzzleState, EnvelopeState envelopeState);

    static void Reflect(Engine::TypeBuilder<LetterCursorHoverableBehaviour>& t);
};

}  // namespace Tarn::Puzzles

namespace Engine {
template <>
struct EnumInfo<Tarn::Puzzles::LetterCursorType> {
    using enum Tarn::Puzzles::LetterCursorType;
    static constexpr EnumEntry<Tarn::Puzzles::LetterCursorType> entries[] = {
        {"Unknown", Unknown}, {"Trigger", Trigger}, {"Exit", Exit}};
};
}  // namespace Engine
