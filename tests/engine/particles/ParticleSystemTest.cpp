/*
 * Playing and stopping a parent particle system reaches its child too, while a duration ends
 * emission only where looping is off.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/particles/ParticleSystem.h"

using namespace Engine;

TEST(ParticleSystemTest, EmitsForItsDurationOrForEverWhenLooping) {
    auto* p = GameObject::Create("p")->AddComponent<ParticleSystem>();
    auto* child = GameObject::Create("c", p->transform())->AddComponent<ParticleSystem>();
    p->SetDuration(1);
    child->SetLoop(true);
    child->SetDuration(0.25f);
    p->Play();
    EXPECT_TRUE(child->isPlaying());
    // 1.1 s outlasts both durations, 1 s and 0.25 s, so only looping keeps the child emitting.
    World::Get().RunFor(1.1f);
    EXPECT_FALSE(p->isEmitting());
    EXPECT_TRUE(child->isEmitting());
    p->Stop();
    EXPECT_TRUE(child->isStopped());
    child->Play(false);
    child->Pause();
    EXPECT_TRUE(child->isPaused());
}
