#pragma once
// A constellation drawn by tapping its stars in order, as a puzzle without a puzzle screen: the
// puzzle's start wakes the first star, each tapped star wakes the next, the last one finishes the
// constellation (flag, pend, and the puzzle's end 7 s later). A puzzle already passed or skipped
// shows the finished constellation once the flow has initialised, silently.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::Common {
struct GameFlowInitCompleteEvent;
}
namespace Tarn::Puzzles {
class ClickHandler;
class PuzzleActivateAction;
}  // namespace Tarn::Puzzles

namespace Tarn::NPs {

class StarLink : public Engine::MonoBehaviour {
public:
    static constexpr const char* ClickTrigger = "Click";
    static constexpr const char* ActiveNextTrigger = "WaitClick";
    static constexpr const char* FinishState = "Finish";
    static constexpr const char* AfterTrigger = "After";

    struct Star {
        Engine::Ref<Puzzles::ClickHandler> ListenStar;
        Engine::Ref<Engine::Animator> ActiveNext;
        std::string ClickSound;
        std::string StarLinkCrossSound;

        static void Reflect(Engine::TypeBuilder<Star>& t);
    };

    std::vector<Star> m_stars;
    std::string StarLinkStartSound;
    std::string StarLinkCrossSound;
    std::string FinishFlagKey;
    Engine::Ref<Puzzles::PuzzleActivateAction> m_puzzleListener;

    void Start() override;
    void OnDestroy() override;

    void Init();
    void CheckIsPassed(const Common::GameFlowInitCompleteEvent& e);
    void StartLink(bool active);
    Engine::Task<void> ListenStarClickPerform(size_t star);
    Engine::Task<void> ActiveNextStar(Engine::Ref<Engine::Animator> animator);
    Engine::Task<void> FinishStarLink();
    void FinishPerform();
    void PlayStarCrossSound();

    static void Reflect(Engine::TypeBuilder<StarLink>& t);

private:
    std::string PuzzleKey() const;
    Engine::Task<void> OnStarClicked(size_t star);
    Engine::Task<void> StartLinkAsync();

    int m_playStarLinkCrossSoundIdx = 0;
    bool m_listening = false;
    // The stars' tap handlers are added once: every later start only wakes the first star again.
    bool m_tapsAdded = false;
};

}  // namespace Tarn::NPs
