#pragma once
// The values of the playthrough's flags, by flag key. Init sets every row of the branch's flag
// table to false; flow messages of type Flag (through the dispatcher) and a few puzzles change
// them. Not saved: a loaded game sets them again by replaying the passed actions.
#include <map>
#include <string>
#include <string_view>

#include "framework/Utilities/Singleton.h"

namespace Tarn::Flag {

class FlagManager : public Basalt::Singleton<FlagManager> {
public:
    std::map<std::string, bool, std::less<>> States;

    void Init();
    // Adds the key when it is missing.
    void SetState(const std::string& key, bool state);
    // A key outside the table is a content fault: warned about and read as false.
    bool IsTrue(std::string_view key) const;

private:
    friend class Basalt::Singleton<FlagManager>;
    FlagManager() = default;
};

}  // namespace Tarn::Flag
