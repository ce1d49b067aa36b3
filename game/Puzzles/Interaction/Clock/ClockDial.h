#pragma once
// The clock puzzle's arithmetic without a scene: the minute a pointer reads on the dial, the
// short-way change of the minute hand, the minutes dragged kept on a 12-hour dial, the hour
// hand's angle and the answer window.
#include <string>

#include "game/Puzzles/Interaction/Clock/ClockTime.h"

namespace Tarn::Puzzles::ClockDial {

constexpr float kDialMinutes = 720;

// The minute at a point of the dial (local to its centre, y up): 12 o'clock reads 0, 3 o'clock 15.
float MinuteFromLocalPoint(float x, float y);
// Into [0, 60).
float WrapMinute(float minute);
// From old to new the short way: passing 12 clockwise from 59 to 1 is +2.
float MinuteDelta(float newMinute, float oldMinute);
// The minutes dragged after a change, kept in [0, 720).
float AddDragged(float totalMinutes, float deltaMinutes);
ClockTime TimeOfDragged(float totalMinutes);
// World z of the hour hand.
float HourHandAngle(const ClockTime& time);
// Inclusive at both ends, either order, not through 12 o'clock.
bool IsAnswer(const ClockTime& time, const ClockTime& start, const ClockTime& end);
// "h:mm" to the nearest minute, for the transcript.
std::string Text(const ClockTime& time);

}  // namespace Tarn::Puzzles::ClockDial
