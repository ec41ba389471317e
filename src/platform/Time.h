#pragma once
// Game time, advanced once per frame by the frame loop (exactly 1/60 s per frame headless).
struct Time {
    static inline float time = 0;        // seconds since start
    // The same clock in double precision: waits compare against it, so a long run's float
    // rounding never makes a wait end a frame early or late.
    static inline double timeAsDouble = 0;
    static inline float deltaTime = 0;   // seconds of the current frame
    static inline long frameCount = 0;   // frames since start
    static inline double realtimeSinceStartup = 0;
    static void Reset() { time = 0; timeAsDouble = 0; deltaTime = 0; frameCount = 0; realtimeSinceStartup = 0; }
};
