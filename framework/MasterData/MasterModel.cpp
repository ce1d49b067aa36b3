/*
 * Registers a row's id and name with the reflection builder.
 */
#include "framework/MasterData/MasterModel.h"

void MasterModel::Reflect(Engine::TypeBuilder<MasterModel>& t) {
    t.Field("id", &MasterModel::id);
    t.Field("name", &MasterModel::name);
}
