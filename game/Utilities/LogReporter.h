#pragma once
// Collects printed lines in memory while recording is switched on.
#include <string>
#include <string_view>

class LogReporter {
public:
    static inline bool IsRecord = false;
    static inline std::string Log;

    static void Add(std::string_view _log);
    static void Clear();
};
