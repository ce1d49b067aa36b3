/*
 * Feeds touches, mouse events and cursor locks into the static input state by hand and checks what
 * a game would read in each frame. Injected events wait in order until World Tick takes them, one
 * step per finger or mouse per frame, so a down and an up sent together are still seen as separate
 * frames.
 */
#include <gtest/gtest.h>

#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldReset.h"
#include "engine/math/IndexOutOfRangeException.h"

using namespace Engine;

TEST(InputTest, InjectedTouchesAdvanceOneStepPerFingerAndFrame) {
    Input::BeginTouch(0, {10, 10});
    Input::MoveTouch(0, {15, 12});
    Input::EndTouch(0);
    Input::BeginTouch(1, {100, 100});
    EXPECT_EQ(0, Input::touchCount());  // nothing before the next frame
    World::Get().Tick();
    ASSERT_EQ(2, Input::touchCount());
    EXPECT_EQ(TouchPhase::Began, Input::GetTouch(0).phase);
    EXPECT_EQ(TouchPhase::Began, Input::GetTouch(1).phase);
    // Finger 0 takes its queued move, with a delta of (15 - 10, 12 - 10) = (5, 2). Finger 1 has
    // nothing queued and turns Stationary.
    World::Get().Tick();
    EXPECT_EQ(TouchPhase::Moved, Input::GetTouch(0).phase);
    EXPECT_EQ(Vector2(5, 2), Input::GetTouch(0).deltaPosition);
    EXPECT_EQ(TouchPhase::Stationary, Input::GetTouch(1).phase);
    World::Get().Tick();
    EXPECT_EQ(TouchPhase::Ended, Input::GetTouch(0).phase);
    EXPECT_EQ(Vector2(15, 12), Input::GetTouch(0).position);
    World::Get().Tick();
    ASSERT_EQ(1, Input::touchCount());  // an ended touch is gone the frame after
    // GetTouch takes a place in the current list, not a finger id: with finger 0 gone, finger 1 is
    // at index 0.
    EXPECT_EQ(1, Input::GetTouch(0).fingerId);
    EXPECT_THROW(Input::GetTouch(1), IndexOutOfRangeException);
    Input::MoveTouch(7, {0, 0});  // a finger that never began is ignored
    World::Get().Tick();
    EXPECT_EQ(1, Input::touchCount());
}

TEST(InputTest, MouseButtonsGoDownAndUpOnTheFramesTheyChange) {
    EXPECT_FALSE(Input::mousePresent());
    Input::SetMousePosition({30, 40});
    Input::SetMouseButton(0, true);
    Input::SetMouseButton(0, false);
    World::Get().Tick();
    EXPECT_TRUE(Input::mousePresent());
    EXPECT_EQ(Vector3(30, 40, 0), Input::mousePosition());
    // The position used up the first frame, so the press shows in the second and the release in
    // the third.
    EXPECT_FALSE(Input::GetMouseButton(0));
    World::Get().Tick();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    World::Get().Tick();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    World::Get().Tick();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // Asking about a button that was not pressed gives false and does not throw.
    EXPECT_FALSE(Input::GetMouseButton(5));
}

TEST(CursorTest, TheSystemPointerIsConfinedUntilReleasedAndFreeAfterAReset) {
    EXPECT_EQ(Engine::Cursor::lockState(), Engine::CursorLockMode::None);
    Engine::Cursor::SetLockState(Engine::CursorLockMode::Confined);
    EXPECT_EQ(Engine::Cursor::lockState(), Engine::CursorLockMode::Confined);
    Engine::Cursor::SetLockState(Engine::CursorLockMode::None);
    EXPECT_EQ(Engine::Cursor::lockState(), Engine::CursorLockMode::None);
    // Confined again, so that the reset has something to undo.
    Engine::Cursor::SetLockState(Engine::CursorLockMode::Confined);
    Engine::WorldReset::RunAll();
    EXPECT_EQ(Engine::Cursor::lockState(), Engine::CursorLockMode::None);
}
