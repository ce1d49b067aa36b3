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

// No error or warning line in a chapter run's log.
inline void ExpectNoErrorOrWarning(const std::string& log) {
    EXPECT_EQ(log.find("error:"), std::string::npos) << log;
    EXPECT_EQ(log.find("warning:"), std::string::npos) << log;
}
