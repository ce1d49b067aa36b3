#pragma once
// Checks that a front end's transcript holds these lines in this order (other lines may stand between).
#include <gtest/gtest.h>

#include <string>
#include <vector>

inline void ExpectInOrder(const std::string& out, const std::vector<std::string>& lines) {
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t found = out.find(line, at);
        EXPECT_NE(found, std::string::npos) << line << "\n" << out;
        if (found != std::string::npos) at = found + line.size();
    }
}

// No error or warning line in a chapter run's log, except the one the template-less photo puzzle
// logs when its node starts.
inline void ExpectNoErrorOrWarning(const std::string& log) {
    std::string err = log;
    const std::string unloaded = "error: Puzzle : Puzzle/Ch1/WindowPhoto is not loaded, please call Load() first";
    for (size_t at; (at = err.find(unloaded)) != std::string::npos;) err.erase(at, unloaded.size());
    EXPECT_EQ(err.find("error:"), std::string::npos) << log;
    EXPECT_EQ(err.find("warning:"), std::string::npos) << log;
}
