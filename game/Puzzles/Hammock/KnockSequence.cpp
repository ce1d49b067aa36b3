/*
 * Judges knocks against the answer list, with m_current as both the number of right knocks so far
 * and the index of the next answer.
 */
#include "game/Puzzles/Hammock/KnockSequence.h"

#include "engine/core/Format.h"

namespace Tarn::Puzzles {

std::string KnockSequence::Check(size_t answerCount, size_t stepCount) {
    if (stepCount < 2) return Engine::Format("has {0} step pictures; knocking needs at least two", stepCount);
    // Four pictures need three answers; extra answers are accepted and never read.
    if (answerCount < stepCount - 1)
        return Engine::Format("answers {0} of its {1} knocks", answerCount, stepCount - 1);
    return {};
}

KnockResult KnockSequence::Knock(bool isLeft) {
    // A default-built sequence asks for -1 knocks and so ignores every one.
    if (m_finished || m_current >= knocksAsked() || m_current >= static_cast<int>(m_answer.size()))
        return KnockResult::Ignored;
    if (m_answer[static_cast<size_t>(m_current)] != isLeft) {
        m_current = 0;
        return KnockResult::Wrong;
    }
    ++m_current;
    if (m_current == knocksAsked()) {
        m_finished = true;
        return KnockResult::Finished;
    }
    return KnockResult::Right;
}

}  // namespace Tarn::Puzzles
