#pragma once
// The base of every settings row. Only Target is stored: the kind comes back from the row
// class's constructor and the group from its table's sync step, so a row read on its own has
// an empty group until its table has been looked up once.
#include <string>

#include "engine/reflection/Reflection.h"
#include "game/Settings/BaseType.h"

namespace Tarn::Settings {

class InfoBase {
public:
    explicit InfoBase(BaseType type) : m_type(type) {}
    InfoBase(BaseType type, std::string target) : Target(std::move(target)), m_type(type) {}
    virtual ~InfoBase() = default;

    BaseType Type() const { return m_type; }
    void SetType(BaseType type) { m_type = type; }
    const std::string& Group() const { return m_group; }
    void SetGroup(std::string group) { m_group = std::move(group); }

    // "{Type}/{Group}/{Target}", for example "Talk/Ch1/Door"; an empty part stays empty.
    std::string Key() const;

    static void Reflect(Engine::TypeBuilder<InfoBase>& t);

    std::string Target;

private:
    BaseType m_type;
    std::string m_group;
};

}  // namespace Tarn::Settings
