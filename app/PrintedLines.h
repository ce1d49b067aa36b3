#pragma once
// The lines a run's transcript printed so far, for a script's `until`.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Tarn::App {

class PrintedLines {
public:
    void Add(const std::string& line) { m_lines.push_back(line); }
    bool Contains(std::string_view text) const {
        return std::any_of(m_lines.begin(), m_lines.end(),
                           [text](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    void Clear() { m_lines.clear(); }

private:
    std::vector<std::string> m_lines;
};

}  // namespace Tarn::App
