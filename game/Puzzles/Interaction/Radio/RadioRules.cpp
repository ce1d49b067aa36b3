/*
 * Maps knob angles to clicks and back, tests steps against the dead zone, and turns bands and
 * channels into dial positions and a volume. The functions keep no state of their own, and angles
 * are in degrees throughout.
 */
#include "game/Puzzles/Interaction/Radio/RadioRules.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "engine/core/Exceptions.h"

namespace Tarn::Puzzles::Radio::RadioRules {

namespace {
float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
// fmod keeps the sign of its input, so -30 stays -30 and becomes 330 here.
float Positive(float angle) {
    float a = std::fmod(angle, 360.0f);
    return a < 0 ? a + 360 : a;
}
}  // namespace

// A dead zone from 150 to 210 leaves 300 degrees.
float RotatableArea(float deadZoneStartAngle, float deadZoneEndAngle) {
    return deadZoneStartAngle - deadZoneEndAngle + 360;
}

int GetClickFromRotation(float currentRot, int maxClicks, float rotatableArea) {
    if (maxClicks < 1) throw Engine::ArgumentException("Max clicks must be greater than 0 (maxClicks)");
    // With 10 clicks over 300 degrees, an angle of 100 gives about 3.00003 and snaps to click 3.
    const float v =
        (std::fmod(currentRot, 360.0f) + 0.001f) / rotatableArea * static_cast<float>(maxClicks - 1);
    // nearbyint rounds ties to even in the default rounding mode.
    const int click = static_cast<int>(std::nearbyint(v));
    // An angle past the last click wraps: 340 in the same setup rounds to 10 and becomes click 0.
    return click % maxClicks;
}

float ClickAngle(int click, int maxClicks, float rotatableArea) {
    if (maxClicks < 2) return 360;
    // The inverse of the snap, with z falling as the click rises: click 3 of 10 over 300 degrees
    // rests at 260, which is 100 clockwise.
    return 360 - rotatableArea / static_cast<float>(maxClicks - 1) * static_cast<float>(click);
}

bool IsWithinDeadZone(float rotation, float deadZoneStartAngle, float deadZoneEndAngle) {
    const float z = Positive(rotation);
    return z >= deadZoneStartAngle && z <= deadZoneEndAngle;
}

bool DoesCrossDeadZone(float startRotation, float deltaRotation, float deadZoneStartAngle,
                       float deadZoneEndAngle) {
    for (int k = 0; k < 10; ++k) {
        // Halving the step finds a zone the full step jumps over: from 220 with delta 80, the
        // first probe at 140 misses a 150 to 210 zone and the second at 180 hits it.
        const float probe = std::fmod(startRotation - deltaRotation / static_cast<float>(1 << k), 360.0f);
        if (IsWithinDeadZone(probe, deadZoneStartAngle, deadZoneEndAngle)) return true;
    }
    return false;
}

float DialChannel(int intervalIndex, int totalIntervals, float channel01) {
    const float band =
        totalIntervals > 0 ? static_cast<float>(intervalIndex) / static_cast<float>(totalIntervals) : 0;
    // Band 3 of 10 with channel01 at 0.5 gives 0.05 + 0.3 = 0.35, the same point as BandCentre.
    return Clamp01(channel01) * 0.1f + band;
}

float BandCentre(int intervalIndex, int totalIntervals) {
    if (totalIntervals <= 0) return 0.5f;
    return Clamp01((static_cast<float>(intervalIndex) + 0.5f) / static_cast<float>(totalIntervals));
}

float AnswerVolume(float channel, float answerChannel, float answerHandlingRange) {
    if (answerHandlingRange == 0) return 0;
    // With answer 0.5 and range 0.1, channel 0.45 gives (0.05 - 0.1) / -0.1 = 0.5. The zero range
    // is handled first because it is the divisor.
    return Clamp01((std::fabs(channel - answerChannel) - answerHandlingRange) / (0 - answerHandlingRange));
}

}  // namespace Tarn::Puzzles::Radio::RadioRules
