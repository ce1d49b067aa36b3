#pragma once
// The hammock's knocking rule without a scene: N step pictures ask for N - 1 knocks, left or
// right, in the order of the answer list; a wrong knock starts again from the first step, and
// after the last right knock nothing more is taken.
#include <string>
#include <vector>

namespace Tarn::Puzzles {

enum class KnockResult { Ignored, Wrong, Right, Finished };

class KnockSequence {
public:
    KnockSequence() = default;
    KnockSequence(std::vector<bool> answer, int stepCount)
        : m_answer(std::move(answer)), m_steps(stepCount) {}

    // Why such content cannot be played (empty when it can): at least two steps, and an answer
    // for every knock.
    static std::string Check(size_t answerCount, size_t stepCount);

    int knocksAsked() const { return m_steps - 1; }
    int currentStep() const { return m_current; }
    bool finished() const { return m_finished; }
    KnockResult Knock(bool isLeft);
    void Restart() {
        m_current = 0;
        m_finished = false;
    }

private:
    std::vector<bool> m_answer;
    int m_steps = 0;
    int m_current = 0;
    bool m_finished = false;
};

}  // namespace Tarn::Puzzles
