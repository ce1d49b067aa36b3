/*
 * Keeps, by chip key, which chips have joined under one head. AddSub drops a repeated key but does
 * not compare it with Parent, so callers must not add the head to its own group.
 */
#pragma once
// A group of joined chips: the chip heading it and its members in joining order.
#include <algorithm>
#include <string>
#include <vector>

namespace Tarn::Puzzles {

class JigsawCombineGroup {
public:
    explicit JigsawCombineGroup(std::string parent) : Parent(std::move(parent)) {}
    JigsawCombineGroup(std::string parent, std::string first) : Parent(std::move(parent)) {
        AddSub(std::move(first));
    }

    std::string Parent;
    std::vector<std::string> Sub;

    // Sub leaves the head out, hence the extra one: a head with two members counts 3.
    int Count() const { return static_cast<int>(Sub.size()) + 1; }
    void AddSub(std::string key) {
        if (!SubContains(key)) Sub.push_back(std::move(key));
    }
    bool ParentContains(const std::string& key) const { return Parent == key; }
    bool SubContains(const std::string& key) const {
        return std::find(Sub.begin(), Sub.end(), key) != Sub.end();
    }
    bool IsCombine(const std::string& key) const { return ParentContains(key) || SubContains(key); }
};

}  // namespace Tarn::Puzzles
