/*
 * Holds the frame's clock values as process-wide statics: any code can read them, but apart from
 * the time scale they are private and written through the friend World.
 */
#pragma once
// Frame time as the loop sets it: scaled and unscaled delta and totals, time scale, frame count.
namespace Engine {

class Time {
public:
    static float deltaTime() { return s_deltaTime; }
    static float unscaledDeltaTime() { return s_unscaledDeltaTime; }
    // The totals are kept in double and narrowed only on reading: near 100000 s a float can only
    // step by about 0.008 s.
    static float time() { return static_cast<float>(s_time); }
    static float unscaledTime() { return static_cast<float>(s_unscaledTime); }
    static double timeAsDouble() { return s_time; }
    static double unscaledTimeAsDouble() { return s_unscaledTime; }
    // Reads the loop's unscaled total, not a system clock.
    static float realtimeSinceStartup() { return static_cast<float>(s_unscaledTime); }
    static float timeScale() { return s_timeScale; }
    static void SetTimeScale(float scale) { s_timeScale = scale < 0 ? 0 : scale; }
    static int frameCount() { return s_frameCount; }
    static bool inFrame() { return s_inFrame; }

private:
    friend class World;
    static inline float s_deltaTime = 0;
    static inline float s_unscaledDeltaTime = 0;
    static inline double s_time = 0;
    static inline double s_unscaledTime = 0;
    static inline float s_timeScale = 1;
    static inline int s_frameCount = 0;
    static inline bool s_inFrame = false;
};

}  // namespace Engine
