/*
 * Runs the lock from the first click to completion. Init checks the discs and hooks their clicks
 * to OnClickDisc, which turns two neighbours, counts the click and tests all discs. Once they
 * match, SuccessScenePlay closes the lock to input and starts PlaySuccess, a coroutine that ends
 * in Complete after the pickup. The flags m_inert, m_isComplete and m_waitingPickup decide which
 * calls still have an effect.
 */
#include "game/Puzzles/MiniGame/NecklaceLock/PuzzleNecklaceLock.h"

#include <algorithm>

#include "engine/async/NextFrame.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Image.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadSelect.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/Interaction/ItemPickupListener.h"
#include "game/Puzzles/MiniGame/NecklaceLock/NecklaceLockDisc.h"
#include "game/Puzzles/MiniGame/NecklaceLock/NecklaceLockRules.h"
#include "game/Puzzles/PuzzleSkipAttribute.h"
#include "game/UI/Gamepad/UIGamepadButton.h"

namespace Tarn::Puzzles {

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs the full type.
PuzzleNecklaceLock::PuzzleNecklaceLock() = default;
PuzzleNecklaceLock::~PuzzleNecklaceLock() = default;

// All discs are checked before any handler is added, so a refused lock has no click hooks and no
// m_dPadSelect.
void PuzzleNecklaceLock::Init() {
    PuzzleBase::Init();
    std::string error;
    if (discs.empty()) error = "no discs";
    for (const auto& ref : discs) {
        const NecklaceLockDisc* disc = ref.get();
        if (!disc)
            error = "a disc that is not in the scene";
        else if (!NecklaceLockRules::IsValidStepDegree(disc->stepDegree))
            error = Engine::Format("disc {0} turns by {1} degrees, outside 1 to 360",
                                   disc->gameObject()->name(), disc->stepDegree);
        // Stops at the first fault, so a later disc cannot replace its message.
        if (!error.empty()) break;
    }
    if (!error.empty()) {
        Engine::Debug::LogError("[Necklace] " + Key() + " refused: " + error, this);
        m_inert = true;
        return;
    }
    for (const auto& ref : discs)
        ref->onClick.Add(Engine::Callback<NecklaceLockDisc*>::Bind<&PuzzleNecklaceLock::OnClickDisc>(this));
    if (ItemPickupListener* listener = itemPickupListener.get())
        listener->OnItemAllPicked.Add(Engine::Callback<>::Bind<&PuzzleNecklaceLock::OnItemAllPicked>(this));
    std::vector<Inputs::ITarnSelectable*> targets;
    for (const auto& button : m_buttons) {
        // m_dPadTargets owns the wrappers while targets holds plain pointers to them. Growth of
        // the vector moves the unique_ptrs, not the objects, so those pointers stay valid.
        m_dPadTargets.push_back(std::make_unique<UI::UIGamepadButton>(button.get()));
        targets.push_back(m_dPadTargets.back().get());
    }
    m_dPadSelect =
        std::make_unique<Inputs::TarnDPadSelect>(this, targets, targets.empty() ? nullptr : targets[0]);
    m_dPadSelect->MoveToDefault();
    m_steps = 0;
}

void PuzzleNecklaceLock::OnDestroy() {
    if (m_dPadSelect) m_dPadSelect->Dispose();
    m_dPadSelect.reset();
    PuzzleBase::OnDestroy();
}

// One click is one count in m_steps, though it usually turns two discs.
void PuzzleNecklaceLock::OnClickDisc(NecklaceLockDisc* disc) {
    if (m_isComplete || m_inert) return;
    auto it = std::find_if(discs.begin(), discs.end(), [disc](const auto& ref) { return ref.get() == disc; });
    if (it == discs.end()) {
        Engine::Debug::LogError("Error: disc not found", this);
        return;
    }
    const size_t index = static_cast<size_t>(it - discs.begin());
    // With three discs, a click on index 2 gives (2 + 1) % 3 = 0, the first disc.
    NecklaceLockDisc* next = discs[NecklaceLockRules::NextIndex(index, discs.size())].get();
    // Replaces the tweens of the previous click, so PlaySuccess waits for those of the latest one.
    m_turns = {disc->Rotate()};
    // With a single disc the neighbour is the disc itself, which must not turn twice.
    if (next && next != disc) m_turns.push_back(next->Rotate());
    PuzzleSoundExt::PlayOneShot(rotateSound);
    m_steps += 1;
    Engine::Debug::Log(Engine::Format(
        "[Necklace] click {0}: {1} to step {2}, {3} to step {4}", m_steps, disc->gameObject()->name(),
        disc->m_currentStep, next ? next->gameObject()->name() : "", next ? next->m_currentStep : 0));
    // Rotate has already advanced the steps, so the result is known here while the discs are still
    // turning on screen.
    std::vector<NecklaceLockRules::DiscState> states;
    for (const auto& ref : discs)
        if (const NecklaceLockDisc* d = ref.get()) states.push_back({d->m_currentStep, d->correctStep});
    if (!NecklaceLockRules::AllCorrect(states)) return;
    Engine::Debug::Log(Engine::Format("[Necklace] {0} opened in {1} clicks", Key(), m_steps));
    if (NecklaceLockRules::EarnsAchievement(m_steps) && !achievementName.empty())
        if (auto* achievements = Mox::Achievement::AchievementManager::I())
            achievements->Unlock(achievementName);
    SuccessScenePlay();
}

// Does not look at the discs, so it can end the puzzle from any position. m_isComplete is set
// before the coroutine starts, which makes further clicks and D-pad input return early.
void PuzzleNecklaceLock::SuccessScenePlay() {
    if (m_inert || m_waitingPickup) return;
    m_isComplete = true;
    PlaySuccess().Forget();
}

Engine::Task<void> PuzzleNecklaceLock::PlaySuccess() {
    enabledBackFunction = false;
    PuzzleSoundExt::PlayOneShot(successSound);
    // Only pickups after the success scene count.
    m_waitingPickup = false;
    m_picked = false;
    // The success animation starts after the last turn has been shown in full.
    co_await Engine::AwaitAll(m_turns);
    co_await successAnim.PlayAwait();
    // What the lock held is reachable from here on.
    if (ItemPickupListener* listener = itemPickupListener.get()) listener->SetActiveItems(true);
    // Set after the animation, and OnItemAllPicked ignores signals until then. The loop below
    // looks at m_picked once a frame.
    m_waitingPickup = true;
    while (!m_picked) co_await Engine::NextFrame{};
    m_waitingPickup = false;
    Complete();
}

void PuzzleNecklaceLock::OnItemAllPicked() {
    if (m_waitingPickup) m_picked = true;
}

// The vertical part is dropped: {1, 1} is passed on as {1, 0}.
void PuzzleNecklaceLock::OnDPad(Engine::Vector2 vec) {
    if (m_isComplete || !m_dPadSelect) return;
    m_dPadSelect->OnDPad({vec.x, 0});
}

void PuzzleNecklaceLock::Reflect(Engine::TypeBuilder<PuzzleNecklaceLock>& t) {
    t.Base<PuzzleBase>();
    t.Attribute(PuzzleSkipAttribute{
        {PuzzleSkipAttribute::Op("SuccessScenePlay", &PuzzleNecklaceLock::SuccessScenePlay)}});
    t.Field("discs", &PuzzleNecklaceLock::discs);
    t.Field("successAnim", &PuzzleNecklaceLock::successAnim);
    t.Field("itemPickupListener", &PuzzleNecklaceLock::itemPickupListener);
    t.Field("rotateSound", &PuzzleNecklaceLock::rotateSound);
    t.Field("successSound", &PuzzleNecklaceLock::successSound);
    t.Field("m_buttons", &PuzzleNecklaceLock::m_buttons);
    t.Field("achievementName", &PuzzleNecklaceLock::achievementName);
}

namespace {
const Engine::RegisterComponent<PuzzleNecklaceLock> kPuzzleNecklaceLockComponent;
const Engine::RegisterComponent<NecklaceLockDisc> kNecklaceLockDiscComponent;
}  // namespace

}  // namespace Tarn::Puzzles
