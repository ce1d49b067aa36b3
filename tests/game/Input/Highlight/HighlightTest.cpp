/*
 * Checks that switching a highlight sets the activity of its object and, where there is an image,
 * its alpha, which must return to the value it had at Awake. One test drives a separate target,
 * the other the component's own object.
 */
#include <gtest/gtest.h>

#include "engine/loop/World.h"
#include "engine/ui/Image.h"
#include "game/Input/Highlight/SelfActivationHighlight.h"

using namespace Tarn::Inputs::Highlight;

TEST(HighlightTest, TargetWithAnImageSwitchesActivityAndAlpha) {
    auto* owner = Engine::GameObject::Create("Owner");
    auto* target = Engine::GameObject::Create("Target", owner->transform());
    auto* image = target->AddComponent<Engine::Image>();
    image->SetColor({1, 1, 1, 0.6f});
    auto* h = owner->AddComponent<TargetObjectActivationHighlight>();
    h->target = target;
    // Run again by hand so that the target's image and its alpha of 0.6 are picked up before the
    // first SetHighlight sets it to 0.
    h->Awake();  // the field was set after creation; the editor sets it before
    h->SetHighlight(false);
    EXPECT_FALSE(target->activeSelf());
    EXPECT_FLOAT_EQ(0, image->color().a);
    h->SetHighlight(true);
    EXPECT_TRUE(target->activeSelf());
    EXPECT_FLOAT_EQ(0.6f, image->color().a);
    Engine::Object::Destroy(owner);
    Engine::World::Get().Tick();
}

TEST(HighlightTest, SelfHighlightWithoutAnImageOnlyActivates) {
    auto* self = Engine::GameObject::Create("Self");
    auto* h = self->AddComponent<SelfActivationHighlight>();
    EXPECT_EQ(nullptr, h->highlightImg.get());
    ITarnHighlightUI* ui = h;
    ui->SetHighlight(false);
    EXPECT_FALSE(self->activeSelf());
    ui->SetHighlight(true);
    EXPECT_TRUE(self->activeSelf());
    Engine::Object::Destroy(self);
    Engine::World::Get().Tick();
}
