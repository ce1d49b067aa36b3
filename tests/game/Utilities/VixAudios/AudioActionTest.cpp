// Flow graphs store an audio record's action as a number; a zero reads as Unknown.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/reflection/TypeBuilder.h"
#include "game/Utilities/VixAudios/AudioEvent.h"

namespace {

using Tarn::Utilities::AudioAction;
using Tarn::Utilities::AudioEvent;

TEST(AudioActionTest, StoredNumbersReadAsTheirActions) {
    // These numbers live in saved graphs, so changing an enum value would change what existing
    // data means.
    const std::pair<int, AudioAction> cases[] = {
        {0, AudioAction::Unknown}, {10, AudioAction::PlayBGM}, {51, AudioAction::PlayLoopSFX}};
    for (const auto& [number, action] : cases) {
        // A new record per row keeps an action from carrying over when a read sets nothing.
        AudioEvent e;
        Engine::TypeOf<AudioEvent>().ReadJson(&e,
                                              nlohmann::json{{"Action", number}, {"Key", "SFX/Ch1/Rain"}});
        EXPECT_EQ(e.Action, action) << number;
    }
    // A record that was never read starts with the same value a stored 0 gives.
    EXPECT_EQ(AudioEvent().Action, AudioAction::Unknown);
    EXPECT_EQ(Engine::EnumToString(AudioAction::Unknown), "Unknown");
}

}  // namespace
