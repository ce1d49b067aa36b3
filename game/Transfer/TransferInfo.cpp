/*
 * Names the fields of transfer rows and their steps for reflection.
 */
#include "game/Transfer/TransferInfo.h"

namespace Tarn {

void TransferStep::Reflect(Engine::TypeBuilder<TransferStep>& t) {
    // Types are stored as numbers, so renumbering TransferType would change the meaning of
    // existing steps.
    t.Field("Type", &TransferStep::Type).EnumsAsNumbers();
    t.Field("Key", &TransferStep::Key);
    t.Field("String", &TransferStep::String);
    t.Field("Float", &TransferStep::Float);
    t.Field("Color", &TransferStep::Color);
    t.Field("Bool", &TransferStep::Bool);
    t.Field("Object", &TransferStep::Object);
}

void TransferInfo::Reflect(Engine::TypeBuilder<TransferInfo>& t) {
    // Brings in the fields of InfoBase, which the row's own fields add to.
    t.Base<Settings::InfoBase>();
    t.Field("Steps", &TransferInfo::Steps);
    t.Field("IsLockInput", &TransferInfo::IsLockInput);
    t.Field("IsTransferEnd", &TransferInfo::IsTransferEnd);
}

}  // namespace Tarn
