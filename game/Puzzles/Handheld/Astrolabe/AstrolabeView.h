#pragma once
// The hand-held astrolabe: a month dial and a date dial. Every result of either dial (and the
// entry) checks the answers, each of which turns its flag on or off, plays the success sound
// when any matches and stores both results in the puzzle-state rows. It never completes; the
// player leaves with back. Dials whose rows are missing, or a dial with no positions, are
// refused at Init and the astrolabe stays still.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Puzzles/Handheld/Astrolabe/AstrolabeAnswer.h"
#include "game/Puzzles/PuzzleBase.h"

namespace Engine {
class Animator;
}

namespace Tarn::Puzzles {

class AstrolabePanel;
class AstrolabeView;

class AstrolabePresenter {
public:
    explicit AstrolabePresenter(AstrolabeView* view);
    void OnMonthDateSet();

private:
    Engine::Ref<AstrolabeView> m_view;
};

class AstrolabeView : public PuzzleBase {
public:
    Engine::Ref<AstrolabePanel> monthPanel;
    Engine::Ref<AstrolabePanel> datePanel;
    std::vector<AstrolabeAnswer> answers;
    Engine::Ref<Engine::Animator> m_animator;
    std::string successFlag;
    std::string successSound;

    void Init() override;
    void OnTransitionEnd() override;
    bool refused() const { return m_refused; }

    static void Reflect(Engine::TypeBuilder<AstrolabeView>& t);

protected:
    void CurrentPuzzle() override;

private:
    friend class AstrolabePresenter;
    std::unique_ptr<AstrolabePresenter> m_presenter;
    bool m_refused = false;
};

// Unlocks an achievement once the stored dials read its date.
class PuzzleAstrolabeAchievement : public Engine::MonoBehaviour {
public:
    std::string monthDataTableKey = "Astrolabe_Month";
    std::string dateDataTableKey = "Astrolabe_Date";
    std::string achievementName;
    int targetMonth = 1;
    int targetDate = 1;

    void Update() override;
    bool watching() const { return !m_done; }

    static void Reflect(Engine::TypeBuilder<PuzzleAstrolabeAchievement>& t);

private:
    bool m_done = false;
    bool m_warned = false;
};

}  // namespace Tarn::Puzzles
