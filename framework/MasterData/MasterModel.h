#pragma once
// The base of every master-data row: an id and a name (empty text counts as a name).
#include <string>

#include "engine/reflection/Reflection.h"

class MasterModel {
public:
    int id = 0;
    std::string name;

    virtual ~MasterModel() = default;

    static void Reflect(Engine::TypeBuilder<MasterModel>& t);

protected:
    MasterModel() = default;
    MasterModel(const MasterModel&) = default;
    MasterModel& operator=(const MasterModel&) = default;
};
