/*
 * Compares the two dial results with one stored date and raises the outcome as a flag event.
 * CheckAnswer looks up the blocking puzzle's state, leaves the decision to
 * EvaluateAstrolabeAnswer, and passes a match or a miss on to UpdateAnswer. The answer keeps no
 * record of the outcome, so every check raises its event again.
 */
#include "game/Puzzles/Handheld/Astrolabe/AstrolabeAnswer.h"

#include <memory>

#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

bool AstrolabeAnswer::CheckAnswer(int curMonth, int curDate) const {
    // Unknown stands when there is no manager: a NonAfter block then holds the answer, an After
    // block lets it through.
    PuzzleState blocked = PuzzleState::Unknown;
    if (IsBlockByPuzzle())
        if (PuzzleManager* manager = PuzzleManager::I()) blocked = manager->GetState(blockedPuzzleKey);
    const AstrolabeOutcome outcome =
        EvaluateAstrolabeAnswer(month, date, curMonth, curDate, blockIfPuzzle, blocked);
    // Returning before UpdateAnswer means no event goes out, and the caller sees no match even for
    // the right date.
    if (outcome == AstrolabeOutcome::Blocked) return false;
    UpdateAnswer(outcome == AstrolabeOutcome::Matched);
    return outcome == AstrolabeOutcome::Matched;
}

void AstrolabeAnswer::UpdateAnswer(bool sameDay) const {
    if (sameDay)
        SetFlagCompleted();
    else
        SetFlagIncomplete();
}

void AstrolabeAnswer::SetFlagCompleted() const {
    Utilities::DomainEvents::Raise(std::make_shared<Common::ActionEvent>(
        Common::ActionType::Flag, Common::ActionState::End, exposedFlag));
}

// Off is the flag action at Start, on is the same action at End.
void AstrolabeAnswer::SetFlagIncomplete() const {
    Utilities::DomainEvents::Raise(std::make_shared<Common::ActionEvent>(
        Common::ActionType::Flag, Common::ActionState::Start, exposedFlag));
}

void AstrolabeAnswer::Reflect(Engine::TypeBuilder<AstrolabeAnswer>& t) {
    t.Field("month", &AstrolabeAnswer::month);
    t.Field("date", &AstrolabeAnswer::date);
    t.Field("exposedFlag", &AstrolabeAnswer::exposedFlag);
    t.Field("blockIfPuzzle", &AstrolabeAnswer::blockIfPuzzle);
    t.Field("blockedPuzzleKey", &AstrolabeAnswer::blockedPuzzleKey);
}

}  // namespace Tarn::Puzzles
