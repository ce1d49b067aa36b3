#pragma once
// The radio's arithmetic without a scene: the knobs' clicks and dead zone, where the cursor
// stands over the bands, and how loud the coded signal is near the answer channel.
namespace Tarn::Puzzles::Radio::RadioRules {

// Degrees a knob may turn through: the whole turn less its dead zone.
float RotatableArea(float deadZoneStartAngle, float deadZoneEndAngle);
// The click a clockwise angle snaps to, ties to even. Throws Engine::ArgumentException with
// "Max clicks must be greater than 0" for maxClicks below 1.
int GetClickFromRotation(float currentRot, int maxClicks, float rotatableArea);
// The local z a knob rests at for a click.
float ClickAngle(int click, int maxClicks, float rotatableArea);
// The angle made positive in [0, 360), inside [start, end].
bool IsWithinDeadZone(float rotation, float deadZoneStartAngle, float deadZoneEndAngle);
// A step of deltaRotation from startRotation that lands in or passes through the dead zone,
// tested at ten points ever closer to the start.
bool DoesCrossDeadZone(float startRotation, float deltaRotation, float deadZoneStartAngle,
                       float deadZoneEndAngle);

// The dial position 0..1 over all bands: a band is a tenth of the dial.
float DialChannel(int intervalIndex, int totalIntervals, float channel01);
// Where the cursor rests for a band: its centre.
float BandCentre(int intervalIndex, int totalIntervals);
// 1 on the answer, falling linearly to 0 one range away; 0 with no range.
float AnswerVolume(float channel, float answerChannel, float answerHandlingRange);

}  // namespace Tarn::Puzzles::Radio::RadioRules
