/*
 * Ties a group name to a vector of rows held by value, so pointers to rows last only until Infos
 * is resized or reordered.
 */
#pragma once
// A named group of settings rows, in authored order.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/reflection/Reflection.h"
#include "game/Settings/InfoBase.h"

namespace Tarn::Settings {

template <class T>
class GroupBase {
    // SettingBase calls Key and SetGroup on the rows, and InfoBase provides both.
    static_assert(std::is_base_of_v<InfoBase, T>, "rows derive from InfoBase");

public:
    using InfoType = T;

    std::string Group;
    std::vector<T> Infos;

    static void Reflect(Engine::TypeBuilder<GroupBase>& t) {
        t.Field("Group", &GroupBase::Group);
        t.Field("Infos", &GroupBase::Infos);
    }
};

}  // namespace Tarn::Settings
