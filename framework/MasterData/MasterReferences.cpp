/*
 * Registers no fields, so reflection is not told of the table list.
 */
#include "framework/MasterData/MasterReferences.h"

void MasterReferences::Reflect(Engine::TypeBuilder<MasterReferences>&) {}
