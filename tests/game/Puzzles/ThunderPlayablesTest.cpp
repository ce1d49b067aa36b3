// The thunder-light playables and the sequence that drives them with its answer flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Flags/FlagManager.h"
#include "game/Puzzles/Thunder/FadeInOutSpriteTween.h"
#include "game/Puzzles/Thunder/LightAppearancePattern.h"
#include "game/Puzzles/Thunder/ThunderEffectHandler.h"
#include "tests/AnimatorFixtures.h"
#include "tests/FreshWorld.h"

using namespace Tarn::Puzzles::Thunder;
using TarnTest::kFrame;

namespace {

const char* kFlag = "Flag/Thunder/Answer";

class ThunderPlayablesTest : public TarnTest::FreshWorld {
protected:
    static void Frames(int n, float dt = kFrame) { Engine::World::Get().RunFrames(n, dt); }
    static bool Answer() { return Tarn::Flag::FlagManager::I()->States[kFlag]; }

    // A flash of fade in, hold and fade out, `seconds` long in all.
    static FadeInOutSpriteTween* Flash(const std::string& name, float seconds) {
        auto* go = Engine::GameObject::Create(name);
        go->AddComponent<Engine::SpriteRenderer>();
        auto* flash = go->AddComponent<FadeInOutSpriteTween>();
        flash->fadeInDuration = flash->fadeOutDuration = seconds / 4;
        flash->stayDuration = seconds / 2;
        return flash;
    }
    static float Alpha(const ThunderPlayableBase* p) {
        return p->GetComponent<Engine::SpriteRenderer>()->color().a;
    }
    static ThunderEffectHandler* Sequence(const std::string& stream, std::vector<SymbolToSprite> mapping,
                                          const std::string& answer = "a") {
        auto* go = Engine::GameObject::Create("Thunder");
        go->SetActive(false);
        auto* h = go->AddComponent<ThunderEffectHandler>();
        h->playStream = stream;
        h->symbolToSpriteMapping = std::move(mapping);
        h->answerSymbol = answer;
        h->answerFlag = kFlag;
        h->stepPeriod = 0.5f;
        go->SetActive(true);
        return h;
    }
    static SymbolToSprite Map(char c, ThunderPlayableBase* p) {
        return {c, Engine::Ref<ThunderPlayableBase>(p)};
    }
};

TEST_F(ThunderPlayablesTest, TheDefaultPatternRampsLetterToLetterOverFourSecondsAndEndsDark) {
    auto* go = Engine::GameObject::Create("Flicker");
    auto* sprite = go->AddComponent<Engine::SpriteRenderer>();
    sprite->SetColor({0.2f, 0.4f, 0.6f, 1});
    auto* light = go->AddComponent<LightAppearancePattern>();
    // Frames a little longer than a step: every frame shows the next letter's opacity.
    const float frame = 4.0f / 28 * 1.001f;
    Frames(1, frame);
    EXPECT_EQ(0.0f, sprite->color().a) << "dark from the start";
    ASSERT_FLOAT_EQ(4.0f / 28, light->stepDuration);

    const std::string letters = "zzeacdcbaazzabccbaazzdcbaezz";
    std::vector<float> seen;
    Engine::Task<void> play = light->Play();
    seen.push_back(sprite->color().a);
    while (!play.IsCompleted() && seen.size() < 40) {
        Frames(1, frame);
        seen.push_back(sprite->color().a);
    }
    ASSERT_TRUE(play.IsCompleted());
    // 28 ramps, then dark (the task itself may end a frame later).
    ASSERT_GE(seen.size(), letters.size() + 1);
    EXPECT_LE(seen.size(), letters.size() + 2);
    for (size_t i = 0; i < letters.size(); ++i)
        EXPECT_NEAR(LightAppearancePattern::GetTransparencyBasedOnStep(letters[i]), seen[i], 1e-5) << i;
    EXPECT_EQ(0.0f, seen[letters.size()]);
    EXPECT_FLOAT_EQ(0.6f, sprite->color().b) << "only the alpha changes";

    struct Case {
        char c;
        float alpha;
    } cases[] = {{'a', 0}, {'b', 0.04f}, {'e', 0.16f}, {'z', 1}, {'A', 0}, {'Z', 0}, {'0', 0}, {'{', 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(c.alpha, LightAppearancePattern::GetTransparencyBasedOnStep(c.c), 1e-6) << c.c;
}

TEST_F(ThunderPlayablesTest, TheAnswerFlagIsTrueOnlyWhileTheAnswerPlays) {
    auto* a = Flash("A", 1);
    auto* b = Flash("B", 1);
    ThunderEffectHandler* h = Sequence("ab", {Map('a', a), Map('b', b)});
    Frames(2);
    EXPECT_EQ("a", h->playingSymbol);
    EXPECT_TRUE(Answer());
    EXPECT_GT(Alpha(a), 0.0f);
    Frames(8);  // past 1 s: "b" plays
    EXPECT_EQ("b", h->playingSymbol);
    EXPECT_FALSE(Answer());
    Frames(8);  // the loop comes round to "a" again
    EXPECT_EQ("a", h->playingSymbol);
    EXPECT_TRUE(Answer());
}

TEST_F(ThunderPlayablesTest, APauseWaitsItsPeriodAndUnknownSymbolsAreSkipped) {
    auto* b = Flash("B", 1);
    Engine::LogCapture log;
    ThunderEffectHandler* h = Sequence("xsb", {Map('b', b)}, "s");
    Frames(1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Symbol 'x' not found in symbolToSpriteDictionary."));
    EXPECT_EQ("s", h->playingSymbol) << "an unknown symbol takes no time";
    EXPECT_TRUE(Answer()) << "the pause is itself the answer here";
    Frames(3);  // 0.375 s of the 0.5 s pause
    EXPECT_EQ("s", h->playingSymbol);
    Frames(2);
    EXPECT_EQ("b", h->playingSymbol);
    EXPECT_FALSE(Answer());
}

TEST_F(ThunderPlayablesTest, ConcurrentChildrenPlayWithTheirParentAndTheStepWaitsForTheLongest) {
    auto* parent = Flash("Parent", 1);
    auto* shortChild = Flash("Short", 0.5f);
    auto* longChild = Flash("Long", 2);
    parent->m_concurrentPlayables = {Engine::Ref<ThunderPlayableBase>(shortChild),
                                     Engine::Ref<ThunderPlayableBase>(longChild)};
    auto* b = Flash("B", 1);
    ThunderEffectHandler* h = Sequence("pb", {Map('p', parent), Map('b', b)});
    Frames(2);
    for (auto* p : {parent, shortChild, longChild}) EXPECT_GT(Alpha(p), 0.0f) << p->gameObject()->name();
    Frames(12);  // 1.75 s: the parent and the short one are done, the long one still plays
    EXPECT_EQ(0.0f, Alpha(parent));
    EXPECT_GT(Alpha(longChild), 0.0f);
    EXPECT_EQ("p", h->playingSymbol);
    Frames(4);
    EXPECT_EQ("b", h->playingSymbol);
}

TEST_F(ThunderPlayablesTest, ACycleOfPlayablesFailsThePassAndEndsTheLoop) {
    auto* a = Flash("A", 1);
    auto* b = Flash("B", 1);
    a->m_concurrentPlayables = {Engine::Ref<ThunderPlayableBase>(b)};
    b->m_concurrentPlayables = {Engine::Ref<ThunderPlayableBase>(a)};
    Engine::LogCapture log;
    ThunderEffectHandler* h = Sequence("a", {Map('a', a)});
    Frames(12);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Cycle detected in concurrent playables!"));
    EXPECT_FALSE(h->IsLoopRunning());
    EXPECT_FALSE(Answer()) << "no sequence plays";
}

// Stopping the loop during the answer clears the flag, so no later photograph counts; enabling
// starts the loop again.
TEST_F(ThunderPlayablesTest, AStoppedLoopClearsItsFlagAndEnablingRestartsIt) {
    auto* a = Flash("A", 1);
    auto* b = Flash("B", 1);
    ThunderEffectHandler* h = Sequence("ab", {Map('a', a), Map('b', b)});
    Frames(2);
    ASSERT_TRUE(Answer());
    h->SetEnabled(false);
    EXPECT_FALSE(Answer());
    Frames(20);
    EXPECT_FALSE(Answer()) << "the stopped pass writes no more steps";
    EXPECT_FALSE(h->IsLoopRunning());

    h->SetEnabled(true);
    EXPECT_TRUE(h->IsLoopRunning());
    Frames(1);
    EXPECT_EQ("a", h->playingSymbol);
    EXPECT_TRUE(Answer());
}

// Off, an effect leaves the answer flag to others: a scene event's Play on it plays the lights
// without writing the flag, and stopping it away from its answer does not clear a flag it did
// not raise.
TEST_F(ThunderPlayablesTest, ADisabledEffectWritesNoFlag) {
    auto* a = Flash("A", 1);
    auto* b = Flash("B", 1);
    ThunderEffectHandler* h = Sequence("ba", {Map('a', a), Map('b', b)});
    Frames(2);
    ASSERT_EQ("b", h->playingSymbol);
    Tarn::Flag::FlagManager::I()->SetState(kFlag, true);  // raised by someone else
    h->SetEnabled(false);
    EXPECT_TRUE(Answer());

    Tarn::Flag::FlagManager::I()->States.erase(kFlag);
    h->Play();
    Frames(20);
    EXPECT_GT(h->playingSymbol.size(), 0u) << "the pass plays";
    EXPECT_EQ(0u, Tarn::Flag::FlagManager::I()->States.count(kFlag));
}

}  // namespace
