#include <gtest/gtest.h>

#include <memory>

#include "engine/events/GameEvent.h"
#include "game/Utilities/RxGameEventListener.h"

using Tarn::RxGameEventListener;

TEST(RxGameEventListenerTest, EachRaiseOfTheAssetIsOneNotification) {
    Engine::GameEvent shutterHide;
    RxGameEventListener listener;
    int heard = 0;
    auto s = listener.rxSubject.Subscribe([&](Engine::Rx::Unit) { ++heard; });
    shutterHide.Raise();  // not listening yet
    shutterHide.RegisterListener(&listener);
    shutterHide.Raise();
    shutterHide.Raise();
    shutterHide.UnregisterListener(&listener);
    shutterHide.Raise();
    EXPECT_EQ(2, heard);
    EXPECT_EQ(0u, shutterHide.ListenerCount());
}

TEST(RxGameEventListenerTest, AListenerGoneOrRemovedDuringARaiseIsNotCalledAndLeavesTheList) {
    Engine::GameEvent evt;
    auto gone = std::make_unique<RxGameEventListener>();
    RxGameEventListener first, second;
    int heard = 0;
    evt.RegisterListener(gone.get());
    evt.RegisterListener(&first);
    evt.RegisterListener(&second);
    gone.reset();  // never unregistered
    first.rxSubject.Subscribe([&](Engine::Rx::Unit) {
        ++heard;
        evt.UnregisterListener(&second);
    });
    second.rxSubject.Subscribe([&](Engine::Rx::Unit) { heard += 10; });
    evt.Raise();
    EXPECT_EQ(1, heard);
    EXPECT_EQ(1u, evt.ListenerCount());  // the gone listener is dropped after the raise
}
